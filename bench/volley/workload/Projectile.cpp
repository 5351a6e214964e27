#include "bench/volley/workload/Projectile.h"

#include "bench/volley/workload/HitLedger.h"
#include "bench/volley/workload/VolleyRules.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"

namespace volley {

void Projectile::OnCreate() {
  pool_ = GetWorld().FindService<platform::ObjectPool>();
}

void Projectile::OnSpawned() {
  launch_ = Owner().transform.Position();
  launchStep_ = GetWorld().Time().physicsStepCount;
  age_ = 0;
  ++flight_;
  flying_ = true;
}

void Projectile::OnReturned() {
  flying_ = false;
}

void Projectile::Land() {
  if (flying_ && pool_ != nullptr) {
    pool_->Return(Owner());
  }
}

void Projectile::OnPhysicsStep() {
  // Parked ones wait; one handed out during this step starts moving with the next.
  if (!flying_ || GetWorld().Time().physicsStepCount == launchStep_) {
    return;
  }
  ++age_;
  if (age_ >= kProjectileLifetimeSteps) {
    if (HitLedger* book = ledger.Get()) {
      book->Expired();
    }
    if (pool_ != nullptr) {
      pool_->Return(Owner());
    }
    return;
  }
  // From the launch point rather than by increments, so that rounding never builds up.
  platform::Vec3 position = launch_;
  position.z = static_cast<float>(launch_.z + kProjectileStepDistance * age_);
  Owner().transform.SetPosition(position);
}

}  // namespace volley
