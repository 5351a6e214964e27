/*
 * Builds a small upgrade shop in a test world, wired by hand as a scene would be. The constructor
 * makes the tween engine, the money text and GameData; a test then adds buttons, each with its own
 * upgrade table. Nothing here steps the world, so stored levels, remote lists and money can be set
 * up before the buttons start on the first step.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/UpgradeButton.h"
#include "economy/UpgradeData.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/UIManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::testing {

// A shop of upgrade buttons as the scene has them: tweens, the HUD's money text and GameData.
// Each upgrade sells three rows unless a test gives it another table.
struct ShopWorld {
  using UpgradeButton = Tools::UpgradeSystem::UpgradeButton;
  using UpgradeData = Tools::UpgradeSystem::UpgradeData;

  // The remote keys are built from the name, so "FIRE RATE" reads its lists from "FIRE RATEPrices"
  // and "FIRE RATEValues"; two upgrades of one name would share their keys.
  static std::shared_ptr<const UpgradeData> Upgrade(std::string name,
                                                    std::vector<UpgradeData::UpgradeLevel> table = {
                                                        {100, 0.4f}, {200, 0.3f}, {300, 0.2f}}) {
    auto upgrade = std::make_shared<UpgradeData>();
    upgrade->Icon = "icon_" + name;
    upgrade->UpgradeName = name;
    upgrade->pricesRemoteKey = name + "Prices";
    upgrade->valuesRemoteKey = name + "Values";
    upgrade->defaultUpgradeData = std::move(table);
    return upgrade;
  }

  ShopWorld() {
    world.AddSystem<platform::TweenEngine>();
    platform::SceneObject& hud = world.CreateObject("HUD");
    auto& ui = hud.AddComponent<Main::UIManager>();
    ui.moneyText = world.CreateObject("Money", &hud).AddComponent<platform::TextLabel>();
    // The pointer refers to a component held by the world and is valid only as long as that
    // component exists.
    data = &world.CreateObject("GameData").AddComponent<Main::GameData>();
  }

  UpgradeButton& Button(std::shared_ptr<const UpgradeData> upgrade) {
    platform::SceneObject& root = world.CreateObject(upgrade->UpgradeName);
    auto& button = root.AddComponent<UpgradeButton>();
    button.button = root.AddComponent<platform::Button>();
    button.Icon = world.CreateObject("Icon", &root).AddComponent<platform::UiImage>();
    button.LevelText = world.CreateObject("Level", &root).AddComponent<platform::TextLabel>();
    button.NameOfUpgradeText =
        world.CreateObject("Name", &root).AddComponent<platform::TextLabel>();
    button.moneyText = world.CreateObject("Price", &root).AddComponent<platform::TextLabel>();
    button.grayFilter = world.CreateObject("Gray", &root);
    button.priceArea = world.CreateObject("PriceArea", &root);
    button.adArea = world.CreateObject("AdArea", &root);
    button.maxArea = world.CreateObject("MaxArea", &root);
    // Moved last, because the upgrade's name is still needed above for the root object.
    button.UpgradeData = std::move(upgrade);
    return button;
  }

  void StoreLevel(const std::string& name, int level) {
    world.Preferences().SetInt(Main::PreferenceKeys::UpgradeLevel(name), level);
  }
  int StoredLevel(const std::string& name) {
    // The fallback of -100 is no level a button stores, so a missing entry cannot pass for level
    // 0.
    return world.Preferences().GetInt(Main::PreferenceKeys::UpgradeLevel(name), -100);
  }
  int SavedMoney() { return world.Preferences().GetInt(Main::PreferenceKeys::kMoney, -100); }

  static bool Shown(const platform::Ref<platform::SceneObject>& object) {
    return object->IsActiveSelf();
  }
  // Needs both signs at once: the gray filter is shown and the button takes no presses.
  static bool Dimmed(const UpgradeButton& button) {
    return Shown(button.grayFilter) && !button.button->interactable;
  }

  // Fixtures derived from this one call Button() in their member initialisers, which works because
  // this base, with its world and GameData, is complete before those members are built.
  platform::testing::TestWorld world;
  Main::GameData* data = nullptr;
};

}  // namespace Korvane::testing
