#include "bench/volley/workload/Gate.h"

#include "bench/volley/workload/HitLedger.h"
#include "bench/volley/workload/Projectile.h"
#include "bench/volley/workload/VolleyRules.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenEngine.h"

namespace volley {

void Gate::OnCreate() {
  tweens_ = &platform::TweenEngine::Of(GetWorld());
}

void Gate::OnTriggerBegin(platform::Collider& other) {
  Record(other);
}

void Gate::OnTriggerStay(platform::Collider& other) {
  Record(other);
}

void Gate::Record(platform::Collider& other) {
  HitLedger* book = ledger.Get();
  if (book == nullptr) {
    return;
  }
  // The runner passes through gates too (staying inside one for many steps); only projectiles
  // count, and their layer says so without a search through the components.
  if (other.Owner().Layer() != kProjectileLayer) {
    return;
  }
  if (Projectile* projectile = other.Owner().FindComponent<Projectile>()) {
    book->RecordOverlap(*this, *projectile);
  }
}

void Gate::TakeHit() {
  ++hits_;
  Punch();
}

void Gate::Punch() {
  platform::SceneObject* node = visual.Get();
  if (node == nullptr || tweens_ == nullptr) {
    return;
  }
  // Start over: the punch keeps the rest scale it read when it first began.
  if (tweens_->Restart(punch_)) {
    return;
  }
  node->transform.SetLocalScale(platform::Vec3(1.0f));
  punch_ = tweens_->Sequence()
               .Append(tweens_->Scale(*node, platform::Vec3(kPunchPeak),
                                      {.duration = kPunchLeg, .ease = platform::Ease::OutSine}))
               .Append(tweens_->Scale(*node, platform::Vec3(1.0f),
                                      {.duration = kPunchLeg, .ease = platform::Ease::InSine}));
}

}  // namespace volley
