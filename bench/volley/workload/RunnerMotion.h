#pragma once

#include "bench/volley/workload/VolleyRules.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace volley {

// Carries the runner forward by a fixed distance every physics step, setting its transform
// directly (no sweep): its kinematic body follows.
class RunnerMotion : public platform::Component {
 public:
  double stepDistance = kRunnerStepDistance;

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  platform::Vec3 start_{0.0f};
  long long steps_ = 0;
};

}  // namespace volley
