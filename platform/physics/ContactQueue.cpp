/*
 * Buffers contact moments and later calls them on the components of both colliders. Add fills the
 * pending buffers, giving each solid event the index of a contact record; Deliver swaps them with
 * the delivery buffers and goes over the events in three passes: ends, then begins, then stays.
 * Each event reaches the first collider's components before the second's, and both colliders must
 * still be alive at every call, since a handler may destroy either.
 */
#include "platform/physics/ContactQueue.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

const char* MomentName(ContactKind kind, ContactMoment moment) {
  // Rows follow the values of ContactKind and columns those of ContactMoment, so reordering either
  // enum would put wrong names in the log.
  static constexpr const char* kNames[2][3] = {
      {"OnTriggerBegin", "OnTriggerStay", "OnTriggerEnd"},
      {"OnCollisionBegin", "OnCollisionStay", "OnCollisionEnd"}};
  return kNames[static_cast<int>(kind)][static_cast<int>(moment)];
}

void Call(Component& receiver, ContactKind kind, ContactMoment moment, Collider& other,
          const Collision& collision) {
  if (kind == ContactKind::Trigger) {
    switch (moment) {
      case ContactMoment::Begin:
        receiver.OnTriggerBegin(other);
        return;
      case ContactMoment::Stay:
        receiver.OnTriggerStay(other);
        return;
      case ContactMoment::End:
        receiver.OnTriggerEnd(other);
        return;
    }
  }
  switch (moment) {
    case ContactMoment::Begin:
      receiver.OnCollisionBegin(collision);
      return;
    case ContactMoment::Stay:
      receiver.OnCollisionStay(collision);
      return;
    case ContactMoment::End:
      receiver.OnCollisionEnd(collision);
      return;
  }
}

Collision SeenFrom(const ContactRecord* record, bool fromFirst, Collider& other) {
  Collision collision;
  collision.collider = &other;
  // Trigger moments come without a record and keep the default velocity and no points.
  if (record == nullptr) {
    return collision;
  }
  // Records are kept as the first collider sees them. For the second, the velocity and normals are
  // negated, so (3, 0, 0) becomes (-3, 0, 0); positions and separations hold for both sides.
  const float sign = fromFirst ? 1.0f : -1.0f;
  collision.relativeVelocity = record->relativeVelocity * sign;
  collision.pointCount = record->pointCount;
  for (std::size_t i = 0; i < record->pointCount; ++i) {
    collision.points[i] = record->points[i];
    collision.points[i].normal *= sign;
  }
  return collision;
}

}  // namespace

ContactQueue::ContactQueue() {
  // Room for a busy step from the start; the buffers keep whatever they grow to after that.
  constexpr std::size_t kFirstCapacity = 64;
  pending_.reserve(kFirstCapacity);
  delivering_.reserve(kFirstCapacity);
  pendingRecords_.reserve(kFirstCapacity);
  deliveringRecords_.reserve(kFirstCapacity);
}

void ContactQueue::Add(ContactKind kind, ContactMoment moment, Collider& first, Collider& second) {
  pending_.push_back({kind, moment, Ref<Collider>(first), Ref<Collider>(second), 0});
  // A solid moment without contact data still gets a blank record, because DeliverSide looks one
  // up for every solid event.
  if (kind == ContactKind::Solid) {
    pending_.back().record = static_cast<std::uint32_t>(pendingRecords_.size());
    pendingRecords_.emplace_back();
  }
}

void ContactQueue::Add(ContactMoment moment, Collider& first, Collider& second,
                       const ContactRecord& record) {
  pending_.push_back({ContactKind::Solid, moment, Ref<Collider>(first), Ref<Collider>(second),
                      static_cast<std::uint32_t>(pendingRecords_.size())});
  pendingRecords_.push_back(record);
}

void ContactQueue::Deliver(Logger& log) {
  if (pending_.empty()) {
    return;
  }
  // Swapped, not moved: both buffers keep their capacity, so a steady step allocates nothing.
  std::swap(pending_, delivering_);
  // Swapped along with the events, whose record indices point into this buffer. Moments added by a
  // handler land in the pending pair and wait for the next Deliver, so the loops below never see
  // their buffers grow.
  std::swap(pendingRecords_, deliveringRecords_);
  for (ContactMoment pass : {ContactMoment::End, ContactMoment::Begin, ContactMoment::Stay}) {
    for (const Event& event : delivering_) {
      if (event.moment == pass) {
        DeliverEvent(event, log);
      }
    }
  }
  delivering_.clear();
  deliveringRecords_.clear();
}

void ContactQueue::DeliverEvent(const Event& event, Logger& log) {
  if (!event.first.IsAlive() || !event.second.IsAlive()) {
    return;
  }
  DeliverSide(event, true, log);
  // Asked again because the first side's handlers may have destroyed either collider.
  if (!event.first.IsAlive() || !event.second.IsAlive()) {
    return;
  }
  DeliverSide(event, false, log);
}

void ContactQueue::DeliverSide(const Event& event, bool fromFirst, Logger& log) {
  Collider& receiver = fromFirst ? *event.first : *event.second;
  Collider& other = fromFirst ? *event.second : *event.first;
  const ContactRecord* record =
      event.kind == ContactKind::Solid ? &deliveringRecords_[event.record] : nullptr;
  const Collision collision = SeenFrom(record, fromFirst, other);
  receiver.Receivers().ForEachRunning(receiver.Owner(), [&](Component& component) {
    // Tested before each component: an earlier handler may have destroyed a collider that `other`
    // or the collision still refers to.
    if (!event.first.IsAlive() || !event.second.IsAlive()) {
      return false;
    }
    // An exception ends only the handler that threw it; the remaining components and events still
    // get their moments.
    try {
      Call(component, event.kind, event.moment, other, collision);
    } catch (const std::exception& error) {
      log.Error("{} on '{}': {}", MomentName(event.kind, event.moment), component.Owner().name,
                error.what());
    } catch (...) {
      log.Error("{} on '{}': unknown error", MomentName(event.kind, event.moment),
                component.Owner().name);
    }
    return true;
  });
}

}  // namespace platform
