#pragma once

#include "main/GameData.h"
#include "main/UIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Content::testing {

// A portrait screen with the HUD's money text and GameData, a panel to build into, and a build
// list whose game scene is empty, as the end-of-level screens meet them.
struct ShopScreen {
  ShopScreen() {
    world.AddSystem<platform::UiSystem>(world);
    world.AddSystem<platform::TweenEngine>();
    world.Scenes().Add("Boot", [](platform::World&) {});
    world.Scenes().Add("Game", [](platform::World&) {});
    platform::SceneObject& canvas = world.CreateObject("HUD");
    platform::UiCanvas::AddTo(canvas);
    auto& ui = canvas.AddComponent<Main::UIManager>();
    ui.moneyText = world.CreateObject("MoneyText", &canvas).AddComponent<platform::TextLabel>();
    panel = &world.CreateObject("Panel", &canvas);
    panel->AddComponent<platform::ScreenRect>(
        platform::RectLayout{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    data = &world.CreateObject("GameData").AddComponent<Main::GameData>();
  }

  platform::testing::TestWorld world;
  platform::SceneObject* panel = nullptr;
  Main::GameData* data = nullptr;
};

}  // namespace Korvane::Content::testing
