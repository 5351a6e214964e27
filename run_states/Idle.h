#pragma once

#include <string_view>

#include "states/State.h"

namespace Korvane::PlayerController {

class PlayerControllerSM;

// The runner's first state: shows the weapon (or, store-censored, the character model), loads
// the saved fire rate and range, and waits for the game to leave its pre-game phase.
class Idle : public Tools::States::State {
 public:
  explicit Idle(PlayerControllerSM& player) : playerControllerSM(player) {}

  PlayerControllerSM& playerControllerSM;

  std::string_view Name() const override { return "Idle"; }
  void OnStart() override;
  // Any phase but PreGame starts the run.
  void OnUpdate() override;
  void OnStop() override {}
};

}  // namespace Korvane::PlayerController
