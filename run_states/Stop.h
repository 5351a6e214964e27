#pragma once

#include <string_view>

#include "states/State.h"

namespace Korvane::PlayerController {

class PlayerControllerSM;

// The runner's last state, made current when it touches a finish capsule: the finish
// feedback, every running tween frozen, the money saved, the success panel shown, the weapon
// and the touch input silenced. It has no way out; the next level reloads the scene.
class Stop : public Tools::States::State {
 public:
  explicit Stop(PlayerControllerSM& player) : playerControllerSM(player) {}

  PlayerControllerSM& playerControllerSM;

  std::string_view Name() const override { return "Stop"; }
  void OnStart() override;
  void OnUpdate() override {}
  void OnStop() override {}
};

}  // namespace Korvane::PlayerController
