/*
 * Builds the small scene that the finish tests share and the capsules, rows and areas they place
 * in it. The constructor sets up systems first, then the camera, HUD, GameData and runner, and
 * wires them together by hand. Capsule gives a lone capsule, while Area gives a builder that
 * copies RowTemplate for its rows once the world is stepped. Money texts from bursts end up as
 * children of `panel`, where the last two helpers look for them.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/FinishSlotMultiplier.h"
#include "economy/RotationLoop.h"
#include "foundation/CORE.h"
#include "level_objects/Money.h"
#include "main/GameData.h"
#include "main/UIManager.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::testing {

// What a finish area meets in play: tweens, the pool, a camera, the HUD's money text and
// in-game panel, GameData, and a runner holding the blast and money text templates. The
// runner's object stays inactive, so its states never run: capsules need only its templates
// and its position.
struct FinishWorld {
  platform::testing::TestWorld world;
  // These pointers refer to objects of `world` and are filled in by the constructor; they are good
  // for as long as the fixture lives.
  Main::GameData* data = nullptr;
  platform::SceneObject* panel = nullptr;
  PlayerController::PlayerControllerSM* player = nullptr;
  platform::TemplateRef blast = platform::MakeTemplate(
      "DollarBlast",
      [](platform::World& w) -> platform::SceneObject& { return w.CreateObject("DollarBlast"); });
  platform::TemplateRef moneyText =
      platform::MakeTemplate("MoneyText", [](platform::World& w) -> platform::SceneObject& {
        // The label sits on the root, where FirstMoneyText looks for it, and the icon is a child.
        platform::SceneObject& text = w.CreateObject("MoneyText");
        text.AddComponent<platform::TextLabel>();
        w.CreateObject("Icon", &text).AddComponent<platform::UiImage>();
        return text;
      });

  // Physics is off unless asked for, so tests that call HpReduce or Explosion themselves get no
  // contacts in between.
  explicit FinishWorld(bool physics = false) {
    if (physics) {
      world.AddSystem<platform::PhysicsWorld>();
    }
    world.AddSystem<platform::TweenEngine>();
    world.AddSystem<platform::ObjectPool>(world);
    world.AddSystem<platform::CameraDirector>();
    platform::SceneObject& camera = world.CreateObject("Camera");
    camera.transform.SetPosition({0.0f, 9.0f, -11.0f});
    camera.AddComponent<platform::Camera>();

    platform::SceneObject& hud = world.CreateObject("HUD");
    auto& ui = hud.AddComponent<Main::UIManager>();
    ui.moneyText = world.CreateObject("Money", &hud).AddComponent<platform::TextLabel>();
    // The panel starts without children, so its child count is the number of money texts shown.
    panel = &world.CreateObject("PanelGame", &hud);
    ui.panelGame = panel;
    data = &world.CreateObject("GameData").AddComponent<Main::GameData>();
    // With a single finish colour in the list, the chosen capsule's colour is known in advance.
    data->finishGateColor = {kChosen};
    data->finishBlockGiveMoneyAmaount = 10.0f;

    platform::SceneObject& runner = world.CreateObject("Runner");
    // The object is switched off before the component is added, so the runner never gets a chance
    // to start.
    runner.SetActive(false);
    player = &runner.AddComponent<PlayerController::PlayerControllerSM>();
    player->dollarBlastParticle = blast;
    player->text_Money = moneyText;
    // The instance is static, so with two fixtures alive at once it would point to the runner of
    // the one built last.
    PlayerController::PlayerControllerSM::instance = player;
  }

  static constexpr platform::Color kChosen{0.98f, 0.8f, 0.2f, 1.0f};
  static constexpr platform::Color kPlain{0.4f, 0.6f, 0.9f, 1.0f};

  // A capsule as the game's template has it: a trigger, a platform with a body shape, a money
  // child and a hit-point text.
  static FinishCapsule& BuildCapsule(platform::World& world, platform::SceneObject* parent,
                                     float templateMoney) {
    platform::SceneObject& capsule = world.CreateObject("Capsule", parent);
    auto& collider = capsule.AddComponent<platform::BoxCollider>(
        platform::BoxCollider::Def{.size = platform::Vec3(1.5f), .trigger = true});
    platform::SceneObject& visual = world.CreateObject("Platform", &capsule);
    // A new material is made for each capsule, so colouring one cannot show up on another through
    // a shared material.
    world.CreateObject("Body", &visual)
        .AddComponent<platform::MeshRenderer>()
        .SetSharedMaterials({std::make_shared<platform::Material>("Body", kPlain)});
    platform::SceneObject& money = world.CreateObject("Money", &capsule);
    money.AddComponent<Money>().moneyCount = templateMoney;
    auto& text = world.CreateObject("HitPoints", &capsule).AddComponent<platform::WorldText>();
    auto& component = capsule.AddComponent<FinishCapsule>();
    // The capsule's links are set by hand, after the children they point to have been made.
    component.myCollider = collider;
    component.platformObject = visual;
    component.money = money;
    component.hpText = text;
    return component;
  }

  // The capsule stands at the origin without SetDefaults having run: its money is the bare
  // template amount, with no row share, until a test calls it.
  FinishCapsule& Capsule(float templateMoney = 0.0f) {
    return BuildCapsule(world, nullptr, templateMoney);
  }

  static platform::TemplateRef RowTemplate(int capsules, float templateMoney) {
    // The lambda runs later, when the area copies the row, so it captures both arguments by value;
    // references would be dangling by then.
    return platform::MakeTemplate("Row", [=](platform::World& w) -> platform::SceneObject& {
      platform::SceneObject& row = w.CreateObject("Row");
      auto& slot = row.AddComponent<FinishSlot>();
      for (int i = 0; i < capsules; ++i) {
        slot.slotList.emplace_back(BuildCapsule(w, &row, templateMoney));
      }
      return row;
    });
  }

  // A finish area with its marker, target and rotating object; the rows come at its start.
  FinishSlotMultiplier& Area(int capsulesPerRow = 3, float templateMoney = 0.0f) {
    platform::SceneObject& area = world.CreateObject("FinishArea");
    auto& builder = area.AddComponent<FinishSlotMultiplier>();
    builder.finishSlotParentPrefab = RowTemplate(capsulesPerRow, templateMoney);
    platform::SceneObject& marker = world.CreateObject("Best", &area);
    // The marker starts at z -1, a place no row takes, since rows stand at z 3 to 39. A test can
    // therefore tell a marker that was left alone from one that was moved.
    marker.transform.SetLocalPosition({-5.0f, -0.46f, kMarkerStartZ});
    builder.highScoreTable = marker;
    builder.targetTR = world.CreateObject("Target", &area);
    platform::SceneObject& coin = world.CreateObject("Coin", &area);
    coin.AddComponent<RotationLoop>();
    builder.rotateObj = coin;
    return builder;
  }
  static constexpr float kMarkerStartZ = -1.0f;

  int MoneyTexts() const { return static_cast<int>(panel->transform.ChildCount()); }
  std::string FirstMoneyText() const {
    // A text must be present, so check MoneyTexts first.
    return panel->transform.Child(0).Owner().FindComponent<platform::TextLabel>()->text;
  }
};

}  // namespace Korvane::testing
