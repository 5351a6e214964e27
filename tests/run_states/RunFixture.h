#pragma once

#include <memory>

#include "combat/ProjectileController.h"
#include "combat/WeaponController.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/FinishSlotMultiplier.h"
#include "platform/physics/RigidBody.h"
#include "run_states/Idle.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController::testing {

// The player's runner world with what a run needs on top: Idle as the first state, and the
// weapon (on the runner, ahead of the controller) firing a plain shot from the first model's
// muzzle.
struct RunScene : PlayerScene {
  WeaponController* weapon = nullptr;
  platform::TemplateRef projectile =
      platform::MakeTemplate("Shot", [](platform::World& w) -> SceneObject& {
        SceneObject& shot = w.CreateObject("Shot");
        auto& body = shot.AddComponent<platform::RigidBody>(
            platform::RigidBody::Def{.kinematic = true, .gravity = false});
        shot.AddComponent<ProjectileController>().projectileRB = body;
        return shot;
      });

  explicit RunScene(float frameTime = 1.0f / 60.0f)
      : PlayerScene(frameTime,
                    [](SceneObject& runner) { runner.AddComponent<WeaponController>(); }) {
    weapon = Runner().FindComponent<WeaponController>();
    weapon->projectile = projectile;
    weapon->projectileSpawnPoint = models[0]->FindChild("Muzzle");
    weapon->currentGunGo = *models[0];
    player->weaponCO = weapon;
    player->firstState = [](PlayerControllerSM& controller) {
      return std::make_shared<Idle>(controller);
    };
  }

  // Idle, then the game phase that starts the run, then the frame in which Idle hands over.
  void StartRun() {
    Start();
    data->GameState(Main::GameStates::OnGame);
    world.Step();
  }

  // A finish area with its (hidden) high-score marker, and a row of one capsule.
  struct Finish {
    FinishSlotMultiplier* area;
    SceneObject* table;
    SceneObject* capsule;
  };
  Finish BuildFinish(int row) {
    SceneObject& area = world.CreateObject("Finish");
    area.transform.SetPosition({0.0f, 0.0f, 300.0f});
    auto& multiplier = area.AddComponent<FinishSlotMultiplier>();
    SceneObject& table = world.CreateObject("HighScoreTable", &area);
    table.SetActive(false);
    multiplier.highScoreTable = table;
    SceneObject& slot = world.CreateObject("Row", &area);
    slot.AddComponent<FinishSlot>().slotId = row;
    SceneObject& capsule = Piece("Capsule", "Untagged", &slot);
    capsule.AddComponent<FinishCapsule>();
    return {&multiplier, &table, &capsule};
  }
};

}  // namespace Korvane::PlayerController::testing
