#include <memory>

#include "player/PlayerControllerSM.h"
#include "run_states/Idle.h"

namespace Korvane::PlayerController {
namespace {

// A runner starts in Idle wherever the run states are linked, also a controller built bare with
// no first state of its own (the player module cannot name Idle, which sits above it). The
// library is linked whole, so this runs before main in every program that has the run states.
const bool kIdleIsTheStandardFirstState = [] {
  PlayerControllerSM::standardFirstState = [](PlayerControllerSM& controller) {
    return std::shared_ptr<Tools::States::State>(std::make_shared<Idle>(controller));
  };
  return true;
}();

}  // namespace
}  // namespace Korvane::PlayerController
