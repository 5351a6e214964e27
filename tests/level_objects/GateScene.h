/*
 * Builds a small world for the gate tests and gives them ways to act on it and to read the
 * outcome. The constructor makes the feedback players, game data, runner and gate in that order,
 * then lets the test adjust the gate's fields. A test then steps the world once to start the gate,
 * calls Hit or RunThrough, and reads pulses, log lines, planks or rings. The raw pointers refer to
 * objects that live in the world member, so they must not outlive the scene.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/ProjectileController.h"
#include "combat/StackElement.h"
#include "level_objects/MultiplierGate.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "platform/core/Template.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Gameplay::Gate::testing {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

// Remembers the colliders its object's trigger met.
class ContactLog : public platform::Component {
 public:
  // Refs instead of plain pointers, because a collider met earlier may be gone by the time the
  // list is read; test an entry before using it.
  std::vector<platform::Ref<platform::Collider>> began;
  void OnTriggerBegin(platform::Collider& other) override { began.emplace_back(other); }
};

// A gate built by hand at the origin with every part the rules touch, the game data, a
// feedback registry whose "Soft" and "Rigid" players each make a haptic pulse of their own
// strength, and the runner (its state machine switched off) 10 units before the gate, tagged
// "Player" with a kinematic trigger. Frames are one physics step (1/50 s) long. `configure`
// sets the gate's fields before its creation step; the gate starts at the first Step.
struct GateScene {
  // This and kRigid differ and are exact binary fractions, so Played can tell the two players
  // apart with a plain ==.
  static constexpr float kSoft = 0.5f;
  static constexpr float kRigid = 0.25f;
  // With one physics step to a frame, Step(n) covers 0.02 * n seconds: Step(25) is half a second.
  static constexpr float kFrame = 0.02f;
  static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kOutlineGreen{0.0f, 0.5f, 0.0f, 1.0f};
  static constexpr Color kOutlineRed{0.5f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr Vec3 kRunnerStart{0.0f, 0.0f, -10.0f};

  // Declared before the other members, so it is constructed first and destroyed last, after the
  // template below.
  platform::testing::TestWorld world{kFrame};
  Main::GameData* data = nullptr;
  PlayerController::PlayerControllerSM* player = nullptr;
  MultiplierGate* gate = nullptr;
  SceneObject* follower = nullptr;
  SceneObject* frame = nullptr;
  platform::MeshRenderer* outline = nullptr;
  platform::ParticleSystem* heal = nullptr;
  platform::TemplateRef ring =
      platform::MakeTemplate("Ring", [](platform::World& w) -> SceneObject& {
        SceneObject& object = w.CreateObject("Ring");
        object.AddComponent<StackElement>();
        return object;
      });

  // With planks at 0 the woodens list stays empty, which exercises the division by the plank
  // count. The storeCensor value is set before any object exists, so it is in place when the gate
  // starts.
  explicit GateScene(const std::function<void(MultiplierGate&)>& configure = {}, int planks = 5,
                     bool storeCensor = false) {
    if (storeCensor) {
      world.Remote().Set("StoreCensor", "true");
    }
    // Must stay alive until configure has run: the gate's creation step waits for the end of this
    // scope, and would otherwise see the fields without the test's changes.
    platform::World::BuildScope scope(world);
    BuildFeedbacks();
    data = &world.CreateObject("Data").AddComponent<Main::GameData>();
    // Indexed by gate level: level 0 needs a charge of 3 to reach level 1. Tests that need another
    // table replace it before the first Step.
    data->weaponTargetXP = {3.0f, 5.0f, 8.0f, 12.0f, 16.0f};
    BuildRunner();
    BuildGate(planks);
    if (configure) {
      configure(*gate);
    }
  }

  // One projectile at the gate's middle: its contact begins in the next frame's step.
  void Hit(int count = 1, int framesBetween = 1) {
    // The frames are stepped after the last shot too. Hit(1, 5) leaves five frames behind it,
    // while Hit(1, 0) leaves the contact to the caller's next Step.
    for (int i = 0; i < count; ++i) {
      SceneObject& shot = world.CreateObject("Shot");
      // Read anew for each shot, so a gate that has moved or sunk is still aimed at. The 0.3 cube
      // spans z -0.15 to 0.15 around the gate and so clears the planks, which span -0.35 to -0.25.
      shot.transform.SetPosition(gate->Owner().transform.Position() + Vec3(0.0f, 1.5f, 0.0f));
      shot.AddComponent<platform::BoxCollider>(
          platform::BoxCollider::Def{.size = Vec3(0.3f), .trigger = true});
      shot.AddComponent<platform::RigidBody>(
          platform::RigidBody::Def{.kinematic = true, .gravity = false});
      shot.AddComponent<ProjectileController>();
      world.Step(framesBetween);
    }
  }

  // The runner steps into the gate; the contact begins in that frame's step.
  void RunThrough() {
    player->Owner().transform.SetPosition(gate->Owner().transform.Position());
    world.Step();
  }

  // Recognises a player by amplitude alone, so another effect with the same strength would be
  // counted with it.
  int Played(float strength) {
    int count = 0;
    for (const auto& pulse : world.Haptic().Pulses()) {
      count += pulse.amplitude == strength ? 1 : 0;
    }
    return count;
  }
  int Logged(platform::LogLevel level, std::string_view fragment) {
    int count = 0;
    for (const auto& line : world.Log().Recent()) {
      count += line.level == level && line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
  }
  // The rings in flight: a finished ring goes back to its pool, where a weapon gate's warm-up
  // keeps spares too.
  std::vector<StackElement*> Rings() const {
    return world.FindComponentsInScene<StackElement>(platform::Search::ActiveOnly);
  }
  SceneObject& Plank(std::size_t i) const { return *gate->woodens[i]; }
  // BuildGate makes the planks' bodies kinematic, so a body that no longer is has been released by
  // the gate.
  bool Fallen(std::size_t i) const {
    return !Plank(i).FindComponent<platform::RigidBody>()->IsKinematic();
  }
  // Reads the planks' own flags, not their holder's: a plank can count as shown while woodenParent
  // is switched off.
  int Shown() const {
    int shown = 0;
    for (const auto& plank : gate->woodens) {
      shown += plank->IsActiveSelf() ? 1 : 0;
    }
    return shown;
  }
  Color Outline() const { return outline->SharedMaterial(0)->MainColor(); }

 private:
  void BuildFeedbacks() {
    SceneObject& root = world.CreateObject("FX");
    root.AddComponent<Main::FXManager>();
    for (auto [name, strength] : {std::pair{"Soft", kSoft}, std::pair{"Rigid", kRigid}}) {
      world.CreateObject(name, &root)
          .AddComponent<platform::FeedbackPlayer>(
              std::vector<platform::FeedbackEffect>{platform::HapticEffect{.amplitude = strength}});
    }
  }

  void BuildRunner() {
    SceneObject& runner = world.CreateObject("Player");
    runner.tag = "Player";
    runner.transform.SetPosition(kRunnerStart);
    runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
        .center = {0.0f, 1.0f, 0.0f}, .size = {1.0f, 2.0f, 1.0f}, .trigger = true});
    runner.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    player = &runner.AddComponent<PlayerController::PlayerControllerSM>();
    // Leaves the runner's position to the test, which moves it by setting the transform.
    player->SetEnabled(false);
    player->fireRate = 1.0f;
    player->fireRange = 1.0f;
    // This is static, so with two scenes alive it refers to the runner of the one built last.
    PlayerController::PlayerControllerSM::instance = player;
  }

  void BuildGate(int planks) {
    SceneObject& root = world.CreateObject("GateRoot");
    // The gate hangs below this object. Sideways sway is read from the follower's local position,
    // while sinking and the forward run are read from the gate's own world position.
    follower = &world.CreateObject("SplineFollower", &root);
    SceneObject& object = world.CreateObject("Gate", follower);
    gate = &object.AddComponent<MultiplierGate>();
    gate->gateCollider = object.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
        .center = {0.0f, 1.5f, 0.0f}, .size = {3.6f, 3.0f, 0.8f}, .trigger = true});
    gate->splineFollower = *follower;
    gate->colorGreen = kGreen;
    gate->colorRed = kRed;
    gate->outlineGreen = kOutlineGreen;
    gate->outlineRed = kOutlineRed;
    gate->outlineFullGray = kGray;
    gate->xpRing = ring;
    gate->T_Level = world.CreateObject("Value", &object).AddComponent<platform::TextLabel>();
    gate->T_Power = world.CreateObject("Kind", &object).AddComponent<platform::TextLabel>();
    gate->gateImage = world.CreateObject("Panel", &object).AddComponent<platform::UiImage>();

    frame = &world.CreateObject("Frame", &object);
    outline = &world.CreateObject("Outline", frame).AddComponent<platform::MeshRenderer>();
    outline->SetSharedMaterials({std::make_shared<platform::Material>("Outline")});
    gate->outline = *outline;

    SceneObject& weaponGroup = world.CreateObject("WeaponGroup", &object);
    SceneObject& weaponCanvas = world.CreateObject("WeaponCanvas", &object);
    gate->weaponGroup = weaponGroup;
    gate->weaponCanvas = weaponCanvas;
    gate->fillImage = world.CreateObject("Charge", &weaponCanvas).AddComponent<platform::UiImage>();
    gate->currentLevelText =
        world.CreateObject("Level", &weaponCanvas).AddComponent<platform::TextLabel>();
    // The outline sits below the frame, and the charge bar and level text below the weapon canvas,
    // so switching these three objects switches the parts beneath them.
    gate->allGate = {*frame, weaponGroup, weaponCanvas};
    gate->circleTable = world.CreateObject("Dial", &object);
    // Playing only on demand, with five particles a burst that live 10 s, makes the particle count
    // tell the number of plays in a short test: 5 is one play, 10 is two.
    heal = &world.CreateObject("Heal", &object)
                .AddComponent<platform::ParticleSystem>(
                    platform::ParticleSettings{.playOnEnable = false,
                                               .bursts = {{.time = 0.0f, .count = 5}},
                                               .lifetimeMin = 10.0f,
                                               .lifetimeMax = 10.0f});
    gate->healParticle = *heal;

    SceneObject& wooden = world.CreateObject("Wooden", &object);
    gate->woodenParent = wooden;
    for (int i = 0; i < planks; ++i) {
      SceneObject& plank = world.CreateObject("Plank", &wooden);
      // Stacks the planks upward in list order: plank 0 at y 0.5, plank 4 at 0.5 + 0.4 * 4 = 2.1.
      // The negative z puts them on the runner's side.
      plank.transform.SetLocalPosition({0.0f, 0.5f + 0.4f * static_cast<float>(i), -0.3f});
      plank.AddComponent<platform::BoxCollider>(
          platform::BoxCollider::Def{.size = {3.4f, 0.3f, 0.1f}, .trigger = true});
      plank.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
      gate->woodens.emplace_back(plank);
    }
  }
};

}  // namespace Korvane::Gameplay::Gate::testing
