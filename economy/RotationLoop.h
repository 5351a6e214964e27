#pragma once

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"

namespace Korvane {

// Turns its object endlessly while the component runs: `turn` degrees (local Euler angles,
// through every angle) every `secondsPerTurn`. Disabling the component stops the object where
// it stands; enabling it again turns on from there.
class RotationLoop : public platform::Component {
 public:
  platform::Vec3 turn{0.0f, 360.0f, 0.0f};
  float secondsPerTurn = 2.0f;
  platform::Ease ease = platform::Ease::Linear;

  bool IsTurning() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::TweenHandle tween_;
};

}  // namespace Korvane
