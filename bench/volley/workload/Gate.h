#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class TweenEngine;
}

namespace volley {

class HitLedger;

// A trigger that projectiles fly through. Its overlaps go to the ledger, which calls TakeHit
// when one counts; a hit punches the gate's visual child (never the trigger itself) by a
// tenth of its size and back, starting over on every hit.
class Gate : public platform::Component {
 public:
  platform::Ref<HitLedger> ledger;
  platform::Ref<platform::SceneObject> visual;

  int Hits() const { return hits_; }
  void TakeHit();

  void OnCreate() override;
  void OnTriggerBegin(platform::Collider& other) override;
  // A projectile handed out again where it already overlapped stays in contact: it counts too.
  void OnTriggerStay(platform::Collider& other) override;

 private:
  void Record(platform::Collider& other);
  void Punch();

  platform::TweenEngine* tweens_ = nullptr;
  platform::TweenHandle punch_;
  int hits_ = 0;
};

}  // namespace volley
