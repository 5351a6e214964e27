/*
 * Works out the game's phase from its live singletons and gives each phase the name that marks
 * carry. Nothing is stored between calls, so the answer holds for the moment of the call.
 */
#include "app/reliability/RunPhase.h"

#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {
// From this far before the finish line the shots reach the first capsules.
constexpr float kFinishReach = 20.0f;

// With the finish at z = 100 this turns true at z = 80 and stays true beyond the line. While
// either object is absent it is false, which the caller reports as Run.
bool FinishInReach() {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  const Korvane::FinishSlotMultiplier* finish = Korvane::FinishSlotMultiplier::instance.Get();
  return player != nullptr && finish != nullptr &&
         player->Owner().transform.Position().z >=
             finish->Owner().transform.Position().z - kFinishReach;
}
}  // namespace

std::string_view RunPhaseName(RunPhase phase) {
  switch (phase) {
    case RunPhase::Boot:
      return "boot";
    case RunPhase::Shop:
      return "shop";
    case RunPhase::Run:
      return "run";
    case RunPhase::Finish:
      return "finish";
    case RunPhase::Wheel:
      return "wheel";
  }
  return "boot";
}

RunPhase CurrentRunPhase() {
  using Korvane::Main::CORE;
  using Korvane::Main::GameStates;
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  const Korvane::Main::LevelManager* level = CORE::LEVELMANAGER.Get();
  // The null tests come first because level is dereferenced in this condition and data right after
  // it.
  if (data == nullptr || level == nullptr || !level->HasStarted()) {
    return RunPhase::Boot;
  }
  switch (data->GameState()) {
    case GameStates::PreGame:
      return RunPhase::Shop;
    case GameStates::Tutorial:
    case GameStates::OnGame:
      return FinishInReach() ? RunPhase::Finish : RunPhase::Run;
    case GameStates::Win:
    case GameStates::Fail:
      return RunPhase::Wheel;
  }
  return RunPhase::Boot;
}

}  // namespace app
