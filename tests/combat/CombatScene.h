#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/ProjectileController.h"
#include "combat/ShotTarget.h"
#include "combat/WeaponController.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"
#include "states/State.h"

namespace Korvane::testing {

// Stands in for a runner state: only its name matters to the weapon and the projectiles.
class NamedState : public Tools::States::State {
 public:
  explicit NamedState(std::string name) : name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}

 private:
  std::string name_;
};

// Stand in for the tunnels and for the collectables and capsules: they count the shots they
// take and the damage dealt.
template <class Target>
class ShotTargetStandIn : public Target {
 public:
  int hits = 0;
  float damage = 0.0f;
  void TakeShot(const ProjectileController& shot) override {
    ++hits;
    damage += shot.HitDamage();
  }
};
using TunnelStandIn = ShotTargetStandIn<TunnelShotTarget>;
using ScoringStandIn = ShotTargetStandIn<ScoringShotTarget>;

// The shots the weapon fires, as small as the rules need: a box body, a trigger box, a rigid body
// without gravity and the controller at 15 units a second; the circle shot with its ten hidden
// ring pieces 1.5 behind their shown places.
struct ShotTemplates {
  platform::TemplateRef projectile = Shot("Projectile", false);
  platform::TemplateRef tunnelProjectile = Shot("TunnelProjectile", false);
  platform::TemplateRef runnerCircleProjectile = Shot("RunnerCircleProjectile", true);

  static platform::TemplateRef Shot(const char* name, bool rings) {
    return platform::MakeTemplate(
        name, [name, rings](platform::World& w) -> platform::SceneObject& {
          platform::SceneObject& root = w.CreateObject(name);
          w.CreateObject("Body", &root)
              .AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
          auto& collider = root.AddComponent<platform::BoxCollider>(
              platform::BoxCollider::Def{.size = {0.4f, 0.4f, 0.4f}, .trigger = true});
          auto& body = root.AddComponent<platform::RigidBody>(
              platform::RigidBody::Def{.kinematic = true, .gravity = false});
          auto& controller = root.AddComponent<ProjectileController>();
          controller.projectileRB = body;
          controller.boxCollider = collider;
          controller.moveSpeed = 15.0f;
          for (int i = 0; rings && i < ProjectileController::kPieceCount; ++i) {
            platform::SceneObject& piece = w.CreateObject("Ring " + std::to_string(i), &root);
            piece.transform.SetLocalPosition(
                {0.0f, 0.0f, 0.25f * static_cast<float>(i) - ProjectileController::kPieceStep});
            piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Ring);
            piece.SetActive(false);
            controller.circlePieces.emplace_back(piece);
          }
          return root;
        });
  }
};

// A test world (with its tweens, pools and physics) holding the runner with its weapon, the
// game data and a feedback registry whose "Rigid" and "Soft" players each make one haptic
// pulse of their own strength, so a test can count the plays.
// The runner's own state machine is switched off and stands in a named state ("Move" at
// first); frames are 1/64 s unless a test asks otherwise, so times in halves, quarters and
// eighths of a second fall on whole frames.
struct CombatScene {
  static constexpr float kRigid = 0.25f;
  static constexpr float kSoft = 0.5f;
  static constexpr platform::Vec3 kRestEuler{0.0f, 180.0f, 0.0f};

  platform::testing::TestWorld world;
  platform::ObjectPool* pool = nullptr;
  platform::TweenEngine* tweens = nullptr;
  ShotTemplates templates;
  PlayerController::PlayerControllerSM* player = nullptr;
  WeaponController* weapon = nullptr;
  platform::SceneObject* gun = nullptr;
  platform::SceneObject* model = nullptr;
  // The feedback players Build registers.
  std::vector<std::pair<const char*, float>> feedbacks{{"Rigid", kRigid}, {"Soft", kSoft}};

  explicit CombatScene(float frameTime = 1.0f / 64.0f)
      : world(frameTime),
        pool(world.FindService<platform::ObjectPool>()),
        tweens(world.FindService<platform::TweenEngine>()) {}

  // Every rule ran to its end: no moment was aborted by an error.
  ~CombatScene() {
    for (const platform::LogLine& line : world.Log().Recent()) {
      if (line.level == platform::LogLevel::Error) {
        ADD_FAILURE() << line.text;
      }
    }
  }

  void Build(bool storeCensor = false) {
    if (storeCensor) {
      world.Remote().Set("StoreCensor", "true");
    }
    {
      platform::World::BuildScope scope(world);
      platform::SceneObject& fx = world.CreateObject("FX");
      fx.AddComponent<Main::FXManager>();
      for (auto [name, strength] : feedbacks) {
        world.CreateObject(name, &fx).AddComponent<platform::FeedbackPlayer>(
            std::vector<platform::FeedbackEffect>{platform::HapticEffect{.amplitude = strength}});
      }
      world.CreateObject("GameData").AddComponent<Main::GameData>();

      platform::SceneObject& runner = world.CreateObject("Player");
      player = &runner.AddComponent<PlayerController::PlayerControllerSM>();
      player->SetEnabled(false);
      weapon = &runner.AddComponent<WeaponController>();
      gun = &world.CreateObject("Gun", &runner);
      model = &world.CreateObject("Weapon", gun);
      model->transform.SetLocalEuler(kRestEuler);
      platform::SceneObject& muzzle = world.CreateObject("Muzzle", &runner);
      muzzle.transform.SetLocalPosition({0.0f, 1.0f, 0.5f});

      player->weaponCO = weapon;
      player->currentWeapon = model;
      player->runnerCircleProjectile = templates.runnerCircleProjectile;
      player->tunnelProjectile = templates.tunnelProjectile;
      player->power = 0.0f;
      player->fireRate = 4.0f;
      player->fireRange = 5.0f;
      weapon->projectile = templates.projectile;
      weapon->projectileSpawnPoint = muzzle;
      weapon->currentGunGo = gun;
    }
    PlayerController::PlayerControllerSM::instance = player;
    SetState("Move");
  }

  void SetState(std::string name) { player->ChangeState(std::make_shared<NamedState>(name)); }

  int Played(float strength) {
    int count = 0;
    for (const auto& pulse : world.Haptic().Pulses()) {
      count += pulse.amplitude == strength ? 1 : 0;
    }
    return count;
  }

  // Spawns a shot as the weapon does, with the runner's power, after making `shot` the
  // weapon's template (so the circle template grows its pieces).
  ProjectileController& Fire(const platform::TemplateRef& shot, platform::Vec3 at = {},
                             float range = 5.0f) {
    weapon->projectile = shot;
    platform::SceneObject& object = pool->Spawn(shot, at, platform::kIdentityRotation);
    ProjectileController& controller = *object.FindComponent<ProjectileController>();
    controller.SetProjectile(range, player->power);
    return controller;
  }

  int Out(const platform::TemplateRef& shot) const { return pool->Counts(shot).out; }

  // A fixed trigger across the shots' line.
  platform::SceneObject& AddTarget(const char* name, platform::Vec3 at,
                                   std::string tag = "Untagged") {
    platform::SceneObject& target = world.CreateObject(name);
    target.tag = std::move(tag);
    target.transform.SetPosition(at);
    target.AddComponent<platform::BoxCollider>(
        platform::BoxCollider::Def{.size = {1.0f, 1.0f, 0.5f}, .trigger = true});
    return target;
  }

  // A scoring target (a collectable or a capsule) on its own trigger.
  template <class Target = ScoringStandIn>
  Target& AddScoringTarget(platform::Vec3 at, std::string tag = "Untagged") {
    return AddTarget("Scoring", at, std::move(tag)).AddComponent<Target>();
  }

  // A tunnel whose wall child carries the "Tunnel" tag, as the shots meet it.
  template <class Tunnel = TunnelStandIn>
  Tunnel& AddTunnel(platform::Vec3 at) {
    platform::SceneObject& root = world.CreateObject("Tunnel");
    root.transform.SetPosition(at);
    auto& tunnel = root.AddComponent<Tunnel>();
    AddTarget("Wall", at, "Tunnel").transform.SetParent(&root.transform);
    return tunnel;
  }

  // Degrees the weapon model is turned away from its rest pose.
  float Tilt() const {
    const platform::Quat rest = platform::RotationFromEuler(kRestEuler);
    const platform::Quat now = model->transform.LocalRotation();
    const float dot = std::fabs(glm::dot(rest, now));
    return glm::degrees(2.0f * std::acos(std::fmin(dot, 1.0f)));
  }
};

}  // namespace Korvane::testing
