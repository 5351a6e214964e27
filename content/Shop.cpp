#include "content/Shop.h"

#include <string>

#include "content/ScreenParts.h"
#include "platform/ui/Button.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using Tools::UpgradeSystem::RewardedUpgradeOffer;
using Tools::UpgradeSystem::UpgradeButton;
using Tools::UpgradeSystem::UpgradeData;
using namespace ScreenParts;

constexpr Vec2 kButtonSize{420.0f, 220.0f};
constexpr float kButtonSpacing = 450.0f;
constexpr Color kButtonFace{0.2f, 0.72f, 0.35f, 1.0f};  // green: it helps
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr Color kGrayFilter{0.35f, 0.35f, 0.38f, 0.75f};
constexpr Color kAdFace{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color kIconTile{0.08f, 0.4f, 0.18f, 1.0f};
constexpr Color kIconMark = Color::White();

// What the icon's tile shows, drawn from the program's plain shapes: a stopwatch for the time
// between shots, a shot flying far for the range.
enum class IconGlyph { Stopwatch, LongShot };

void AddIconGlyph(World& world, SceneObject& tile, IconGlyph glyph) {
  const Vec2 middle{0.5f, 0.5f};
  if (glyph == IconGlyph::Stopwatch) {
    AddImage(world, "Crown", tile, At(middle, {0, 29}, {14, 10}), "bar", kIconMark);
    AddImage(world, "Dial", tile, At(middle, {0, -4}, {54, 54}), "circle", kIconMark);
    AddImage(world, "Face", tile, At(middle, {0, -4}, {40, 40}), "circle", kIconTile);
    AddImage(world, "Hand", tile, At(middle, {0, 4}, {6, 18}), "bar", kGold);
    return;
  }
  for (const float x : {-28.0f, -10.0f}) {
    AddImage(world, "Trail", tile, At(middle, {x, 0}, {12, 6}), "bar", kIconMark);
  }
  AddImage(world, "Shot", tile, At(middle, {18, 0}, {26, 26}), "dot", kGold);
}

// Early purchases cost about one level's earnings (a level pays some 100-300 early), later ones
// several levels'. Fire rate is the time between shots (lower is better, the controller keeps it
// within 0.2..4); fire range is a projectile's lifetime (within 0.4..5).
std::shared_ptr<const UpgradeData> MakeUpgrade(std::string name, std::string icon,
                                               std::string pricesKey, std::string valuesKey,
                                               std::vector<UpgradeData::UpgradeLevel> table) {
  auto upgrade = std::make_shared<UpgradeData>();
  upgrade->Icon = std::move(icon);
  upgrade->UpgradeName = std::move(name);
  upgrade->pricesRemoteKey = std::move(pricesKey);
  upgrade->valuesRemoteKey = std::move(valuesKey);
  upgrade->defaultUpgradeData = std::move(table);
  return upgrade;
}

struct BuiltButton {
  UpgradeButton& button;
  RewardedUpgradeOffer& offer;
};

BuiltButton AddUpgradeButton(World& world, SceneObject& parent, float x,
                             std::shared_ptr<const UpgradeData> upgrade, IconGlyph glyph) {
  platform::Button& press =
      AddButton(world, upgrade->UpgradeName, parent, At({0.5f, 0.5f}, {x, 0.0f}, kButtonSize),
                "button", kButtonFace, "", 0.0f);
  SceneObject& root = press.Owner();
  auto& upgradeButton = root.AddComponent<UpgradeButton>();
  upgradeButton.UpgradeData = std::move(upgrade);
  upgradeButton.button = press;
  platform::UiImage& icon =
      AddImage(world, "Icon", root, At({0.0f, 1.0f}, {55, -55}, {80, 80}), "", kIconTile);
  AddIconGlyph(world, icon.Owner(), glyph);
  upgradeButton.Icon = icon;
  upgradeButton.NameOfUpgradeText =
      AddLabel(world, "Name", root, At({0.5f, 1.0f}, {40, -50}, {300, 60}), "", 40.0f);
  SceneObject& level = AddRect(world, "Level", root, At({0.5f, 0.5f}, {0, 0}, {380, 60}));
  AddLabel(world, "LevelCaption", level, At({0.5f, 0.5f}, {-40, 0}, {140, 60}), "LVL", 36.0f);
  upgradeButton.LevelText =
      AddLabel(world, "LevelText", level, At({0.5f, 0.5f}, {60, 0}, {120, 60}), "1", 44.0f);

  SceneObject& priceArea = AddRect(world, "PriceArea", root, At({0.5f, 0.0f}, {0, 45}, {380, 70}));
  AddImage(world, "Coin", priceArea, At({0.5f, 0.5f}, {-90, 0}, {56, 56}), "coin", kGold);
  upgradeButton.moneyText =
      AddLabel(world, "Price", priceArea, At({0.5f, 0.5f}, {30, 0}, {200, 70}), "", 48.0f, kGold);
  upgradeButton.priceArea = priceArea;
  upgradeButton.maxArea =
      AddLabel(world, "MaxArea", root, At({0.5f, 0.0f}, {0, 45}, {380, 70}), "MAX", 52.0f).Owner();

  // Drawn over the button, but under the ad offer, which stays pressable.
  upgradeButton.grayFilter =
      AddImage(world, "GrayFilter", root, Stretched(), "button", kGrayFilter).Owner();
  platform::Button& adPress = AddButton(world, "AdArea", root, At({0.5f, 1.0f}, {0, 50}, {300, 80}),
                                        "button", kAdFace, "FREE (AD)", 36.0f);
  upgradeButton.adArea = adPress.Owner();

  auto& offer = root.AddComponent<RewardedUpgradeOffer>();
  offer.upgradeButton = upgradeButton;
  offer.placement = upgradeButton.UpgradeData->UpgradeName;
  press.onClick.Listen(upgradeButton, [&upgradeButton] { upgradeButton.HandleLevelUp(); });
  adPress.onClick.Listen(offer, [&offer] { offer.ShowAd(); });
  return {upgradeButton, offer};
}

}  // namespace

std::shared_ptr<const UpgradeData> FireRateUpgrade() {
  return MakeUpgrade(kFireRateUpgrade, "icon_fire_rate", "FireRatePrices", "FireRateValues",
                     {{100, 0.45f},
                      {150, 0.40f},
                      {250, 0.36f},
                      {400, 0.32f},
                      {600, 0.29f},
                      {900, 0.26f},
                      {1300, 0.23f},
                      {1800, 0.20f}});
}

std::shared_ptr<const UpgradeData> FireRangeUpgrade() {
  return MakeUpgrade(kFireRangeUpgrade, "icon_fire_range", "FireRangePrices", "FireRangeValues",
                     {{120, 1.15f},
                      {180, 1.30f},
                      {280, 1.45f},
                      {420, 1.60f},
                      {640, 1.80f},
                      {950, 2.00f},
                      {1350, 2.25f},
                      {1900, 2.50f}});
}

Shop BuildShop(World& world, SceneObject& parent) {
  const BuiltButton rate = AddUpgradeButton(world, parent, -kButtonSpacing * 0.5f,
                                            FireRateUpgrade(), IconGlyph::Stopwatch);
  const BuiltButton range = AddUpgradeButton(world, parent, kButtonSpacing * 0.5f,
                                             FireRangeUpgrade(), IconGlyph::LongShot);
  return {rate.button, range.button, rate.offer, range.offer};
}

}  // namespace Korvane::Content
