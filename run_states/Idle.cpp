/*
 * Prepares the controller before a run, then polls the game state and hands over to Move. What
 * OnStart shows depends on StoreCensor(): either the character model, or the weapon with its power
 * label, icons and saved high score.
 */
#include "run_states/Idle.h"

#include <memory>

#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "main/SavedValues.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/NumberFormat.h"
#include "player/PlayerControllerSM.h"
#include "player/ScenePart.h"
#include "run_states/Move.h"

namespace Korvane::PlayerController {

void Idle::OnStart() {
  PlayerControllerSM& player = playerControllerSM;
  // Move::OnStart copies these back into the live bounds and the jump out of a tunnel lands within
  // them, so they must be filled before the first Move starts.
  player.initMinSwipeClamp = player.minSwipeClamp;
  player.initMaxSwipeClamp = player.maxSwipeClamp;
  platform::CharacterAnimator* animator = LivePart(player.animator, "the character animator");
  if (Main::Registered(Main::CORE::DATA, "game data").StoreCensor()) {
    if (animator != nullptr) {
      animator->Owner().SetActive(true);
    }
  } else {
    if (platform::TextLabel* label = player.weaponPower.Get()) {
      label->text = player.PowerLabelText();
    }
    player.TurnOnWeapon();
    player.ShowWeaponIcons();
    // Move::RecordHighScore compares the reached row with this value, so it has to be loaded
    // before the run can end.
    player.highScore = static_cast<float>(
        Main::SavedValues(
            Main::RequiredService<platform::PreferenceStore>(player.GetWorld(), "preference store"),
            player.GetWorld().Log())
            .Row(Main::PreferenceKeys::kHighScore, FinishSlotMultiplier::kRowCount));
    if (animator != nullptr) {
      animator->Owner().SetActive(false);
    }
  }
  player.SetUpgradeDatas(0);
  player.SetUpgradeDatas(1);
}

void Idle::OnUpdate() {
  if (Main::Registered(Main::CORE::DATA, "game data").GameState() != Main::GameStates::PreGame) {
    playerControllerSM.ChangeState(std::make_shared<Move>(playerControllerSM));
  }
}

}  // namespace Korvane::PlayerController
