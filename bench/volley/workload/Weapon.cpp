/*
 * Counts physics steps down to a shot, spawns it from the pool and reports it to the ledger.
 */
#include "bench/volley/workload/Weapon.h"

#include "bench/volley/workload/HitLedger.h"
#include "bench/volley/workload/VolleyRules.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"

namespace volley {

void Weapon::OnCreate() {
  pool_ = GetWorld().FindService<platform::ObjectPool>();
}

void Weapon::OnPhysicsStep() {
  if (stepsToVolley_ > 0) {
    --stepsToVolley_;
    return;
  }
  // The firing step is part of the period: a period of 5 stores 4, idles four steps, then fires.
  stepsToVolley_ = kVolleyPeriodSteps - 1;
  if (pool_ == nullptr || projectile == nullptr) {
    return;
  }
  pool_->Spawn(projectile, Owner().transform.Position(), platform::kIdentityRotation);
  if (HitLedger* book = ledger.Get()) {
    book->Launched();
  }
}

}  // namespace volley
