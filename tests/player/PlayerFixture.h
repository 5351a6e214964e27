/*
 * Builds the world that the player tests run in, entirely from code. RunnerWorld sets up the
 * systems, HUD, game data, feedbacks and main camera; PlayerScene derives from it and adds the
 * follow cameras, the runner with its controller, the weapon models and the progress HUD. The
 * order of construction carries the wiring: the base is complete before PlayerScene parents
 * objects to panelGame, and templates and cameras exist before the controller receives them. The
 * raw pointers only refer to objects living in the world, so they must not be used after the scene
 * is gone.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/UIManager.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/CharacterAnimator.h"
#include "platform/render/FollowCamera.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::PlayerController::testing {

using platform::SceneObject;

// A test world (tweens, pools, physics) with the input, UI and camera systems on a half-size
// screen, the managers the runner reaches through CORE (HUD with its in-game and success
// panels, game data with five weapon tiers, a feedback registry whose players each make a
// haptic pulse of their own strength) and the scene's main camera. The runner comes from a
// derived fixture.
struct RunnerWorld {
  // The three strengths must differ, since Played() has nothing else to tell the feedbacks apart
  // by.
  static constexpr float kRigid = 0.1f;
  static constexpr float kSoftVibration = 0.2f;
  static constexpr float kStop = 0.3f;
  static constexpr platform::Vec2 kScreen{540.0f, 960.0f};

  platform::testing::TestWorld world;
  // Shared with the input system, so a test can script input after the world has been built.
  std::shared_ptr<platform::ScriptedInputBackend> input =
      std::make_shared<platform::ScriptedInputBackend>();
  Main::UIManager* ui = nullptr;
  Main::GameData* data = nullptr;
  SceneObject* panelGame = nullptr;
  SceneObject* success = nullptr;
  platform::Camera* camera = nullptr;

  explicit RunnerWorld(float frameTime) : world(frameTime) {
    world.AddSystem<platform::InputSystem>(input);
    // The UI and the camera director get the same size, so that both refer to one screen.
    world.AddSystem<platform::UiSystem>(world).SetScreenSize(kScreen);
    world.AddSystem<platform::CameraDirector>().SetScreenSize(kScreen);
    platform::World::BuildScope scope(world);
    BuildFeedbacks();
    BuildHud();
    data = &world.CreateObject("Data").AddComponent<Main::GameData>();
    // Each entry is the XP needed to leave the weapon level of that index: 10 for level 0, 20 for
    // level 1. The weapon tests work out their expected remainders from these numbers, so a change
    // here changes those too.
    data->weaponTargetXP = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f};
    data->weaponsIcon = {"icon 0", "icon 1", "icon 2", "icon 3", "icon 4"};
    camera = &world.CreateObject("Main Camera").AddComponent<platform::Camera>();
  }

  // Compares floats exactly, so pass one of the strength constants and not a computed number that
  // is merely close.
  int Played(float strength) {
    int count = 0;
    for (const auto& pulse : world.Haptic().Pulses()) {
      count += pulse.amplitude == strength ? 1 : 0;
    }
    return count;
  }
  // Log lines of this level that contain `fragment`.
  int Logged(platform::LogLevel level, std::string_view fragment) {
    int count = 0;
    for (const auto& line : world.Log().Recent()) {
      // Level and fragment must match on the same line. A test that expects a count of 1 therefore
      // also proves that the message was not repeated.
      count += line.level == level && line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
  }

  // A level piece with a trigger of its own, far from the runner, for contacts by hand.
  SceneObject& Piece(const std::string& name, const std::string& tag = "Untagged",
                     SceneObject* parent = nullptr) {
    SceneObject& piece = world.CreateObject(name, parent);
    piece.tag = tag;
    // At z = 500 the trigger stays clear of a runner near the origin, so the contacts a test sees
    // are the ones it makes through Touch() and Leave().
    piece.transform.SetPosition({0.0f, 0.0f, 500.0f});
    piece.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
    return piece;
  }

 private:
  void BuildFeedbacks() {
    SceneObject& root = world.CreateObject("FX");
    root.AddComponent<Main::FXManager>();
    for (auto [name, strength] :
         {std::pair{"Rigid", kRigid}, std::pair{"SoftVibration", kSoftVibration},
          std::pair{"Stop", kStop}}) {
      world.CreateObject(name, &root)
          .AddComponent<platform::FeedbackPlayer>(
              std::vector<platform::FeedbackEffect>{platform::HapticEffect{.amplitude = strength}});
    }
  }

  void BuildHud() {
    SceneObject& canvas = world.CreateObject("HUD");
    platform::UiCanvas::AddTo(canvas);
    ui = &canvas.AddComponent<Main::UIManager>();
    panelGame = &world.CreateObject("PanelGame", &canvas);
    // Anchors at 0 and 1 with no size delta stretch the panel over its whole parent, whatever the
    // size.
    panelGame->AddComponent<platform::ScreenRect>(platform::RectLayout{
        .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
    ui->panelGame = panelGame;
    ui->moneyText = world.CreateObject("Money", panelGame).AddComponent<platform::TextLabel>();
    success = &world.CreateObject("Success", &canvas);
    // Starts hidden, so a test can take the panel becoming active as a sign that the game showed
    // it.
    success->SetActive(false);
    ui->sucsessGame = success;
  }
};

// The runner world with a hand-made runner: three follow cameras and five weapon models
// (children as WeaponModelChild names them: label holder with its label, ring, body, muzzle,
// then nine hidden rings) at half scale, with the HUD's weapon progression. The controller has
// no first state and no weapon; `beforeController` may add components to the runner ahead of
// it (a run's weapon, say). Construct, set fields, then Start().
struct PlayerScene : RunnerWorld {
  // The most rings a weapon shows: a power of 20 asks for 21 and still gets 9.
  static constexpr int kRings = 9;

  SceneObject* progressGroup = nullptr;
  SceneObject* runCamera = nullptr;
  SceneObject* finishCamera = nullptr;
  SceneObject* tunnelCamera = nullptr;
  PlayerControllerSM* player = nullptr;
  platform::TouchInput* touch = nullptr;
  platform::CharacterAnimator* animator = nullptr;
  std::array<SceneObject*, 5> models{};
  std::array<std::vector<SceneObject*>, 5> rings{};
  platform::TemplateRef moneyText;
  platform::TemplateRef blast;

  explicit PlayerScene(float frameTime = 1.0f / 60.0f,
                       const std::function<void(SceneObject&)>& beforeController = {})
      : RunnerWorld(frameTime) {
    // Comes first because BuildRunner hands both templates to the controller.
    MakeTemplates();
    platform::World::BuildScope scope(world);
    progressGroup = &world.CreateObject("WeaponProgress", panelGame);
    BuildCameras();
    BuildRunner(beforeController);
  }

  // The first frame: the controller starts (in its first state, if it was given one).
  void Start() { world.Step(); }
  // What the runner's first state shows of the weapon: its model, label, rings and icons.
  void ShowWeapon() {
    // Set power, weaponLevel and the lists before this call, because it shows what it finds. One
    // frame has passed when it returns.
    Start();
    player->TurnOnWeapon();
    player->ShowWeaponIcons();
  }

  // Calls the controller's trigger handler directly, without a physics step. The piece must carry
  // a BoxCollider, as those from Piece() do, because the pointer that is found gets dereferenced.
  void Touch(SceneObject& piece) {
    player->OnTriggerBegin(*piece.FindComponent<platform::BoxCollider>());
  }
  void Leave(SceneObject& piece) {
    player->OnTriggerEnd(*piece.FindComponent<platform::BoxCollider>());
  }

  // Reads each ring's own flag, so rings count even while their model is switched off. The index
  // must be 0 to 4; a negative one would become a huge unsigned index.
  int ShownRings(int model) const {
    int shown = 0;
    for (const SceneObject* ring : rings[static_cast<std::size_t>(model)]) {
      shown += ring->IsActiveSelf() ? 1 : 0;
    }
    return shown;
  }
  SceneObject& Runner() const { return player->Owner(); }

 private:
  void MakeTemplates() {
    // The builder works in the world it is handed and captures nothing from the fixture, so the
    // template holds no pointer back to the scene.
    moneyText = platform::MakeTemplate("Text_Money", [](platform::World& w) -> SceneObject& {
      SceneObject& text = w.CreateObject("Text_Money");
      text.AddComponent<platform::ScreenRect>();
      text.AddComponent<platform::TextLabel>("+0$");
      SceneObject& coin = w.CreateObject("Coin", &text);
      coin.AddComponent<platform::ScreenRect>();
      coin.AddComponent<platform::UiImage>("coin");
      return text;
    });
    blast = platform::MakeTemplate(
        "DollarBlast", [](platform::World& w) -> SceneObject& { return w.CreateObject("Blast"); });
  }

  void BuildCameras() {
    runCamera = &world.CreateObject("Run Camera");
    finishCamera = &world.CreateObject("Finish Camera");
    tunnelCamera = &world.CreateObject("Tunnel Camera");
    for (SceneObject* follow : {runCamera, finishCamera, tunnelCamera}) {
      follow->AddComponent<platform::FollowCamera>();
    }
  }

  void BuildRunner(const std::function<void(SceneObject&)>& beforeController) {
    SceneObject& runner = world.CreateObject("Player");
    runner.tag = "Player";
    runner.SetLayer(8);
    // A kinematic body is not moved by forces or gravity, so the runner goes only where code puts
    // it.
    runner.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
    touch = &runner.AddComponent<platform::TouchInput>();
    // Runs after the body, trigger and touch input are on the runner and before the controller is.
    // The character and the weapon models do not exist yet at this point.
    if (beforeController) {
      beforeController(runner);
    }
    player = &runner.AddComponent<PlayerControllerSM>();
    SceneObject& character = world.CreateObject("Character", &runner);
    animator = &character.AddComponent<platform::CharacterAnimator>(platform::AnimationGraph{
        .states = {{.name = "Idle"}, {.name = "Run"}, {.name = "Dead", .loops = false}},
        .transitions = {{.to = "Run", .trigger = "Run"}, {.to = "Dead", .trigger = "Dead"}}});
    for (std::size_t level = 0; level < models.size(); ++level) {
      SceneObject& model = world.CreateObject("Weapon " + std::to_string(level), &runner);
      // The order of creation sets the child order: holder 0, ring 1, body 2, muzzle 3, ring stack
      // 4. An object inserted in between would shift those after it.
      SceneObject& holder = world.CreateObject("LabelHolder", &model);
      world.CreateObject("Power", &holder).AddComponent<platform::TextLabel>();
      world.CreateObject("Ring", &model);
      world.CreateObject("Body", &model);
      // With the model at half scale, this puts the muzzle 0.5 ahead of the model's origin as the
      // runner sees it.
      world.CreateObject("Muzzle", &model).transform.SetLocalPosition({0.0f, 0.0f, 1.0f});
      SceneObject& stack = world.CreateObject("Rings", &model);
      for (int i = 0; i < kRings; ++i) {
        SceneObject& ring = world.CreateObject("Ring " + std::to_string(i), &stack);
        ring.SetActive(false);
        rings[level].push_back(&ring);
      }
      // A scale other than 1 lets a test see that a level-up brings a model back to its own scale
      // and not simply to 1.
      model.transform.SetLocalScale(platform::Vec3(0.5f));
      models[level] = &model;
      player->weapons.emplace_back(model);
    }
    for (std::size_t level = 0; level < models.size(); ++level) {
      // The controller keeps the five stacks in separate fields, so the level picks one here. The
      // reference matters: with a plain copy, assign() would leave the controller's field empty.
      auto& stack = level == 0   ? player->weapon_0_CircleStack
                    : level == 1 ? player->weapon_1_CircleStack
                    : level == 2 ? player->weapon_2_CircleStack
                    : level == 3 ? player->weapon_3_CircleStack
                                 : player->weapon_4_CircleStack;
      stack.assign(rings[level].begin(), rings[level].end());
    }
    player->animator = animator;
    player->minSwipeClamp = -2.0f;
    player->maxSwipeClamp = 2.0f;
    player->mainPlayerFollowCamera = *runCamera;
    // Mind the names: the finish camera fills the narrow-tunnel slot and the tunnel camera the
    // wide one.
    player->NarrowTunnelFollowCamera = *finishCamera;
    player->wideTunnelFollowCamera = *tunnelCamera;
    player->allCameras = {*runCamera, *finishCamera, *tunnelCamera};
    player->weaponGroupProgressCanvas = *progressGroup;
    player->dollarBlastParticle = blast;
    player->text_Money = moneyText;
    player->imageCurrentWeapon =
        world.CreateObject("Current", progressGroup).AddComponent<platform::UiImage>();
    player->imageTargetWeapon =
        world.CreateObject("Target", progressGroup).AddComponent<platform::UiImage>();
    auto& bar = world.CreateObject("Bar", progressGroup).AddComponent<platform::UiImage>();
    bar.SetFillAmount(0.0f);
    player->imageWeaponProgressBar = bar;
    player->weaponPower =
        world.CreateObject("PowerText", progressGroup).AddComponent<platform::TextLabel>();
  }
};

}  // namespace Korvane::PlayerController::testing
