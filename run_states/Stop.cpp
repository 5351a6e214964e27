/*
 * Ends the run in one pass through OnStart, with no work left for later frames. The game data and
 * the HUD are used without a check, while parts fetched through LivePart may be null and are then
 * skipped, so a missing panel or weapon does not keep the later steps from running.
 */
#include "run_states/Stop.h"

#include "combat/WeaponController.h"
#include "foundation/CORE.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "main/UIManager.h"
#include "platform/input/TouchInput.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"
#include "player/ScenePart.h"

namespace Korvane::PlayerController {

void Stop::OnStart() {
  PlayerControllerSM& player = playerControllerSM;
  Main::PlayFeedbackOrWarn("Stop");
  platform::TweenEngine::Of(player.GetWorld()).KillAll(platform::KillMode::Stop);
  Main::GameData& data = Main::Registered(Main::CORE::DATA, "game data");
  data.SaveMoney();
  Main::UIManager& ui = Main::Registered(Main::CORE::UI, "HUD");
  if (platform::SceneObject* panel = LivePart(ui.panelGame, "the HUD's in-game panel")) {
    panel->SetActive(false);
  }
  if (platform::SceneObject* success = LivePart(ui.sucsessGame, "the HUD's success panel")) {
    success->SetActive(true);
  }
  if (WeaponController* weapon = LivePart(player.weaponCO, "the weapon controller")) {
    weapon->DisableFire();
  }
  if (auto* touch = player.Owner().FindComponent<platform::TouchInput>()) {
    touch->SetEnabled(false);
  } else {
    platform::LogWarning("Player: the character has no touch input to switch off");
  }
  // The animator is looked up only when StoreCensor() returns true; otherwise the character gets
  // no trigger here.
  if (data.StoreCensor()) {
    if (platform::CharacterAnimator* animator =
            LivePart(player.animator, "the character animator")) {
      animator->RaiseTrigger("Dead");
    }
  }
}

}  // namespace Korvane::PlayerController
