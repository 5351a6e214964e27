/*
 * Holds the joined screen colliders in slots and turns their overlaps into queued contact moments.
 * A step copies areas and layers into the slots, tests the pairs, records the overlapping ones in
 * the book, queues the ends the book reports and then delivers the queue. A collider's slot_ is
 * its id in both the slot list and the book, and is negative while it is outside.
 */
#include "platform/physics/ScreenContacts.h"

#include "platform/core/World.h"
#include "platform/physics/ScreenCollider.h"

namespace platform {

void ScreenContacts::Add(ScreenCollider& collider) {
  if (collider.slot_ >= 0) {
    return;
  }
  const std::uint32_t id = slots_.Acquire();
  slots_[id].collider = &collider;
  collider.slot_ = static_cast<std::int32_t>(id);
}

void ScreenContacts::Remove(ScreenCollider& collider) {
  if (collider.slot_ < 0) {
    return;
  }
  const auto id = static_cast<std::uint32_t>(collider.slot_);
  // The End callback reads both colliders through their slots, so this must come before the
  // release.
  EndContacts(id);
  slots_.Release(id);
  collider.slot_ = -1;
}

void ScreenContacts::Reflag(ScreenCollider& collider) {
  if (collider.slot_ >= 0) {
    EndContacts(static_cast<std::uint32_t>(collider.slot_));
  }
}

void ScreenContacts::EndContacts(std::uint32_t id) {
  book_.Forget(id, [this](std::uint32_t first, std::uint32_t second, ContactKind kind) {
    queue_.Add(kind, ContactMoment::End, *slots_[first].collider, *slots_[second].collider);
  });
}

void ScreenContacts::StepPhysics(World& world, float step) {
  // The negated comparison turns away NaN along with zero and negative steps.
  if (!(step > 0.0f)) {
    return;
  }
  for (Slot& slot : slots_.All()) {
    if (slot.collider != nullptr) {
      slot.area =
          AreaOf(slot.collider->Shape(), slot.collider->Offset(), slot.collider->Placement());
      slot.layer = slot.collider->Owner().Layer();
    }
  }
  book_.BeginStep();
  for (std::uint32_t a = 0; a < slots_.Size(); ++a) {
    const Slot& first = slots_[a];
    if (first.collider == nullptr) {
      continue;
    }
    // Starting after a visits a pair once, lower id first: three slots give (0,1), (0,2), (1,2).
    for (std::uint32_t b = a + 1; b < slots_.Size(); ++b) {
      const Slot& second = slots_[b];
      if (second.collider == nullptr ||
          (!first.collider->IsTrigger() && !second.collider->IsTrigger()) ||
          !layers_.Meets(first.layer, second.layer) || !Overlap(first.area, second.area)) {
        continue;
      }
      const ContactMoment moment =
          book_.Record(a, b, ContactKind::Trigger) == ContactBook::Touch::Began
              ? ContactMoment::Begin
              : ContactMoment::Stay;
      queue_.Add(ContactKind::Trigger, moment, *first.collider, *second.collider);
    }
  }
  book_.EndStep([this](std::uint32_t first, std::uint32_t second, ContactKind kind) {
    queue_.Add(kind, ContactMoment::End, *slots_[first].collider, *slots_[second].collider);
  });
  queue_.Deliver(world.Log());
}

}  // namespace platform
