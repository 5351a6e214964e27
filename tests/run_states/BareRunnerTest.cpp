/*
 * Puts a runner through one short run in a world holding just a few managers, and checks that each
 * rule still works and logs no error. The test starts the run, then hands the runner one made-up
 * piece after another by calling its trigger handler directly. The steps share one runner, so the
 * order matters: the coin's money, for instance, is what the finish saves at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/FinishCapsule.h"
#include "level_objects/Money.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/SpeedModifier.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/UIManager.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerControllerSM.h"
#include "run_states/Move.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;

// Only what the runner's rules name: the feedback registry with its three players, the HUD's
// two panels, the game data and a runner that is nothing but its controller. No cameras,
// weapon, input, UI system, models or money text.
struct BareRunner {
  platform::testing::TestWorld world;
  Main::UIManager* ui = nullptr;
  Main::GameData* data = nullptr;
  PlayerControllerSM* player = nullptr;

  BareRunner() {
    platform::World::BuildScope scope(world);
    SceneObject& fx = world.CreateObject("FX");
    fx.AddComponent<Main::FXManager>();
    // The three players are found under the FX object by these names, so a renamed one would be
    // missing for the runner's rules.
    for (const char* name : {"Rigid", "SoftVibration", "Stop"}) {
      world.CreateObject(name, &fx).AddComponent<platform::FeedbackPlayer>(
          std::vector<platform::FeedbackEffect>{platform::HapticEffect{.amplitude = 1.0f}});
    }
    SceneObject& hud = world.CreateObject("HUD");
    ui = &hud.AddComponent<Main::UIManager>();
    ui->panelGame = world.CreateObject("PanelGame", &hud);
    SceneObject& success = world.CreateObject("Success", &hud);
    // Hidden at first, so that the finish showing it can be seen.
    success.SetActive(false);
    ui->sucsessGame = success;
    data = &world.CreateObject("Data").AddComponent<Main::GameData>();
    // No first state of its own: a bare controller starts in Idle as the run states set it.
    player = &world.CreateObject("Player").AddComponent<PlayerControllerSM>();
  }

  // One step goes by before the game state changes, and one after it for the controller to act on
  // the change.
  void StartRun() {
    world.Step();
    data->GameState(Main::GameStates::OnGame);
    world.Step();
  }
  // No overlap is needed, as the handler is called by hand; the piece must have a box collider,
  // since the result of the search is dereferenced unchecked.
  void Touch(SceneObject& piece) {
    player->OnTriggerBegin(*piece.FindComponent<platform::BoxCollider>());
  }
  SceneObject& Piece(const std::string& tag, SceneObject* parent = nullptr) {
    SceneObject& piece = world.CreateObject("Piece", parent);
    piece.tag = tag;
    piece.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
    return piece;
  }
  std::size_t Errors() { return world.Log().Count(platform::LogLevel::Error); }
};

TEST(BareRunner, RunsWithOnlyTheManagersItsRulesName) {
  BareRunner bare;
  bare.StartRun();
  EXPECT_EQ(bare.player->StateName(), "Move");
  // Standing still keeps z free of forward motion for the knock-back check below.
  bare.player->moveSpeed = 0.0f;

  SceneObject& coin = bare.Piece("Money");
  coin.AddComponent<Money>().moneyCount = 10.0f;
  bare.Touch(coin);
  EXPECT_EQ(bare.data->money, 10);
  EXPECT_FALSE(coin.IsActiveSelf());

  SceneObject& zone = bare.Piece("Untagged");
  zone.AddComponent<SpeedModifier>().Data.Multiplier = 2.0f;
  bare.Touch(zone);
  // The speed was 0 just before, so the zone's multiplier of 2 cannot be scaling the current
  // speed: that would have given 0, not 5.
  EXPECT_FLOAT_EQ(bare.player->moveSpeed, 5.0f);
  bare.player->moveSpeed = 0.0f;

  SceneObject& saw = bare.world.CreateObject("Saw");
  saw.AddComponent<ObstacleController>();
  // The touched collider carries the tag while the controller sits on its parent, so the rule has
  // to look upwards from the piece.
  bare.Touch(bare.Piece("Obstacle", &saw));
  bare.world.StepSeconds(Move::kKnockBackSeconds);
  EXPECT_NEAR(bare.player->Owner().transform.Position().z, -Move::kKnockBack, 1e-4f);

  // 8 + 5 = 13 passes the first target of 10: the weapon goes up one level and 3 is carried over.
  bare.data->weaponTargetXP = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f};
  bare.player->currentXP = 8.0f;
  bare.player->AddXp(5.0f);
  bare.world.StepSeconds(0.2f);
  EXPECT_EQ(bare.player->weaponLevel, 1);
  EXPECT_FLOAT_EQ(bare.player->currentXP, 3.0f);

  // The capsule has no telling tag, so its component is what marks it as the finish.
  SceneObject& capsule = bare.Piece("Untagged");
  capsule.AddComponent<FinishCapsule>();
  bare.Touch(capsule);
  EXPECT_EQ(bare.player->StateName(), "Stop");
  // The 10 of the coin reaches the saved preferences when the run stops.
  EXPECT_EQ(bare.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), 10);
  EXPECT_FALSE(bare.ui->panelGame->IsActiveSelf());
  EXPECT_TRUE(bare.ui->sucsessGame->IsActiveSelf());
  EXPECT_EQ(bare.Errors(), 0u);
}

}  // namespace
}  // namespace Korvane::PlayerController
