#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class ObjectPool;
}

namespace volley {

class HitLedger;

// A pooled shot: flies straight ahead from where it was handed out, one stretch per physics
// step, and goes back to the pool when it lands (a hit) or at the end of its lifetime.
class Projectile : public platform::Component {
 public:
  platform::Ref<HitLedger> ledger;

  bool IsFlying() const { return flying_; }
  // Counts the times it was handed out, so an overlap from an earlier flight never counts.
  std::uint32_t Flight() const { return flight_; }
  void Land();

  void OnCreate() override;
  void OnSpawned() override;
  void OnReturned() override;
  void OnPhysicsStep() override;

 private:
  platform::ObjectPool* pool_ = nullptr;
  platform::Vec3 launch_{0.0f};
  std::uint64_t launchStep_ = 0;
  int age_ = 0;
  std::uint32_t flight_ = 0;
  bool flying_ = false;
};

}  // namespace volley
