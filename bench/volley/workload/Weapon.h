#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class ObjectPool;
}

namespace volley {

class HitLedger;

// Fires one pooled projectile from where it stands every kVolleyPeriodSteps physics steps,
// starting with the first step.
class Weapon : public platform::Component {
 public:
  platform::Ref<HitLedger> ledger;
  platform::TemplateRef projectile;

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  platform::ObjectPool* pool_ = nullptr;
  int stepsToVolley_ = 0;
};

}  // namespace volley
