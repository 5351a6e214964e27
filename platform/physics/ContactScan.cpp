#include "platform/physics/ContactScan.h"

#include <algorithm>
#include <utility>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/VolumeCollider.h"
#include "platform/physics/VolumeRegistry.h"

namespace platform {

namespace {

bool Overlaps(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0.0f) {
      return true;
    }
  }
  return false;
}

// `swapped`: the first collider is the manifold's second body.
ContactRecord RecordOf(const btPersistentManifold& manifold, const VolumeRegistry& registry,
                       const VolumeSlot& first, const VolumeSlot& second, bool swapped) {
  ContactRecord record;
  record.relativeVelocity = registry.StepVelocityOf(first) - registry.StepVelocityOf(second);
  record.pointCount =
      std::min(static_cast<std::size_t>(manifold.getNumContacts()), kMaxContactPoints);
  for (std::size_t i = 0; i < record.pointCount; ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(static_cast<int>(i));
    // Bullet's normal points from the manifold's second body toward its first.
    record.points[i] = {
        .point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
        .normal = FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f),
        .separation = point.getDistance()};
  }
  return record;
}

}  // namespace

void ScanContacts(BulletScene& scene, VolumeRegistry& registry, ContactBook& book,
                  ContactQueue& queue) {
  book.BeginStep();
  btDispatcher& dispatcher = scene.Dispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& body0 = *manifold.getBody0();
    const btCollisionObject& body1 = *manifold.getBody1();
    auto firstId = static_cast<std::uint32_t>(body0.getUserIndex());
    auto secondId = static_cast<std::uint32_t>(body1.getUserIndex());
    // The collider in the lower slot hears of the pair first.
    const bool swapped = firstId > secondId;
    if (swapped) {
      std::swap(firstId, secondId);
    }
    VolumeSlot& first = registry.At(firstId);
    VolumeSlot& second = registry.At(secondId);
    const bool trigger = first.collider->IsTrigger() || second.collider->IsTrigger();
    if (trigger) {
      // Only points found in this step count: a kept point of a body that went right through
      // a trigger would still read as inside. When neither side is awake the narrowphase
      // skipped the pair, and an overlap already tracked holds.
      const bool asleep = !body0.isActive() && !body1.isActive();
      const bool touching = asleep ? book.Tracks(firstId, secondId) : Overlaps(manifold);
      manifold.clearManifold();
      if (!touching) {
        continue;
      }
    } else if (manifold.getNumContacts() == 0) {
      continue;
    }
    const ContactKind kind = trigger ? ContactKind::Trigger : ContactKind::Solid;
    const ContactMoment moment = book.Record(firstId, secondId, kind) == ContactBook::Touch::Began
                                     ? ContactMoment::Begin
                                     : ContactMoment::Stay;
    if (trigger) {
      queue.Add(kind, moment, *first.collider, *second.collider);
    } else {
      queue.Add(moment, *first.collider, *second.collider,
                RecordOf(manifold, registry, first, second, swapped));
    }
  }
  book.EndStep([&](std::uint32_t first, std::uint32_t second, ContactKind kind) {
    queue.Add(kind, ContactMoment::End, *registry.At(first).collider,
              *registry.At(second).collider);
  });
}

}  // namespace platform
