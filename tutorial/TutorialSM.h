#pragma once

#include "states/StateMachine.h"

namespace Korvane::Tutorial {

// The tutorial's own machine beside the player's. Until the tutorial is finished it enters
// Walk at every level start; nothing moves it on to Run or Jump yet.
class TutorialSM : public Tools::States::StateMachine {
 public:
  // Listens to the level start unless the saved flag says the tutorial is finished; the flag
  // is read here only, so setting it during a level counts from the next scene load.
  void OnStart() override;
};

}  // namespace Korvane::Tutorial
