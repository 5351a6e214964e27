#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PairTable.h"

namespace platform {

class Logger;

enum class ContactMoment : std::uint8_t { Begin, Stay, End };

// The solid contact of a pair as seen from its first collider.
struct ContactRecord {
  Vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, kMaxContactPoints> points{};
  std::size_t pointCount = 0;
};

// Contact moments gathered during a step and delivered after it. Before every single call both
// colliders must still be alive (a moment may destroy either side) and the receiving component
// must be running; otherwise the call is skipped. Moments queued while a delivery runs wait for
// the next one.
class ContactQueue {
 public:
  ContactQueue();

  void Add(ContactKind kind, ContactMoment moment, Collider& first, Collider& second);
  void Add(ContactMoment moment, Collider& first, Collider& second, const ContactRecord& record);

  // Ends first (so that leaving one zone and entering the next in the same step reads in that
  // order), then begins, then stays; within each, in the order they were queued. A pair's
  // moment reaches the first collider's object, then the second's.
  void Deliver(Logger& log);

 private:
  struct Event {
    ContactKind kind;
    ContactMoment moment;
    Ref<Collider> first;
    Ref<Collider> second;
    std::uint32_t record;  // index into the records, for solid contacts
  };

  void DeliverEvent(const Event& event, Logger& log);
  void DeliverSide(const Event& event, bool fromFirst, Logger& log);

  std::vector<Event> pending_;
  std::vector<ContactRecord> pendingRecords_;
  std::vector<Event> delivering_;
  std::vector<ContactRecord> deliveringRecords_;
};

}  // namespace platform
