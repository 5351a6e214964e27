/*
 * Builds the two upgrade cards of the shop and the price tables they sell from. AddUpgradeButton
 * makes one card: it creates the visible parts, hands references to them to an UpgradeButton
 * component, adds a RewardedUpgradeOffer that points back at that component, and wires both
 * presses. BuildShop runs it once per upgrade, mirrored about the middle of the parent, and
 * returns references to components that live on the cards' objects.
 */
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

// Two cards side by side across the bottom of the pre-game screen, each with its ad offer
// above it; together narrower than a tall phone's screen (886 units wide at 9:19.5).
constexpr Vec2 kButtonSize{420.0f, 240.0f};
// Measured from centre to centre. Half of it on either side puts the cards at x -220 and 220; at
// 420 wide they leave a gap of 20 and span 860 units together.
constexpr float kButtonSpacing = 440.0f;
// The alpha of 0.78 leaves the card's name, level and price readable in outline through the
// filter.
constexpr Color kGrayFilter{0.3f, 0.31f, 0.35f, 0.78f};
constexpr Color kIconDisc{0.07f, 0.36f, 0.16f, 1.0f};
constexpr Color kPricePill{0.05f, 0.3f, 0.13f, 0.9f};

// Early purchases cost about one level's earnings (a level pays some 100-300 early), later ones
// several levels', and the steps grow finer toward the best values, so that buying as the money
// allows lasts some thirty levels. Fire rate is the time between shots (lower is better, the
// controller keeps it within 0.2..4); fire range is a projectile's lifetime (within 0.4..5).
std::shared_ptr<const UpgradeData> MakeUpgrade(std::string name, std::string icon,
                                               std::string pricesKey, std::string valuesKey,
                                               std::vector<UpgradeData::UpgradeLevel> table) {
  // Filled in while still mutable, then returned as a pointer to const, so the cards that hold it
  // can read the data but not change it.
  auto upgrade = std::make_shared<UpgradeData>();
  upgrade->Icon = std::move(icon);
  upgrade->UpgradeName = std::move(name);
  upgrade->pricesRemoteKey = std::move(pricesKey);
  upgrade->valuesRemoteKey = std::move(valuesKey);
  // Each row is a price followed by the value it belongs to, so {150, 0.40f} pairs the price 150
  // with 0.40.
  upgrade->defaultUpgradeData = std::move(table);
  return upgrade;
}

// Both components sit on the same card object; the references are valid as long as that object is.
struct BuiltButton {
  UpgradeButton& button;
  RewardedUpgradeOffer& offer;
};

// `x` is the card's offset from the middle of `parent`. The order of creation below matters,
// because later children draw over earlier ones.
BuiltButton AddUpgradeButton(World& world, SceneObject& parent, float x,
                             std::shared_ptr<const UpgradeData> upgrade) {
  platform::Button& press =
      AddButton(world, upgrade->UpgradeName, parent, At({0.5f, 0.5f}, {x, 0.0f}, kButtonSize),
                "button", kHelps, "", 0.0f);
  SceneObject& root = press.Owner();
  auto& upgradeButton = root.AddComponent<UpgradeButton>();
  // This empties the local pointer, so the name used for the button's object has to be read before
  // it, and later lines go through the component instead.
  upgradeButton.UpgradeData = std::move(upgrade);
  upgradeButton.button = press;
  // The upgrade's icon (UpgradeData.Icon) on a dark disc; its name and level beside it.
  SceneObject& disc =
      AddImage(world, "IconDisc", root, At(kTopLeft, {66, -66}, Vec2(100.0f)), "circle", kIconDisc)
          .Owner();
  upgradeButton.Icon = AddImage(world, "Icon", disc, At(kCentre, {0, 0}, Vec2(68.0f)), "");
  platform::TextLabel& name =
      AddLabel(world, "Name", root, At(kTopLeft, {272, -48}, {284, 56}), "", 40.0f);
  name.align = platform::TextAlign::Left;
  upgradeButton.NameOfUpgradeText = name;
  SceneObject& level = AddRect(world, "Level", root, At(kTopLeft, {272, -100}, {284, 50}));
  platform::TextLabel& levelCaption =
      AddLabel(world, "LevelCaption", level, At(kLeft, {48, 0}, {96, 50}), "LVL", 40.0f);
  levelCaption.align = platform::TextAlign::Left;
  // Positions are those of a box's centre: the left edge at 104 plus half the width of 120. The
  // caption's box ends at 96, which leaves 8 units between the two.
  platform::TextLabel& levelText =
      AddLabel(world, "LevelText", level, At(kLeft, {104 + 60, 0}, {120, 50}), "1", 40.0f);
  levelText.align = platform::TextAlign::Left;
  upgradeButton.LevelText = levelText;

  SceneObject& priceArea =
      AddImage(world, "PriceArea", root, At(kBottom, {0, 50}, {380, 80}), "panel", kPricePill)
          .Owner();
  AddIcon(world, "Coin", priceArea, At(kCentre, {-110, 0}, Vec2(60.0f)), "monetization_on", kGold);
  upgradeButton.moneyText =
      AddLabel(world, "Price", priceArea, At(kCentre, {30, 0}, {240, 80}), "", 50.0f, kGold);
  upgradeButton.priceArea = priceArea;
  // Takes exactly the rectangle of the price area, so the two are alternatives and would cover
  // each other if shown together. Neither is hidden here; both are handed to the UpgradeButton.
  SceneObject& maxArea =
      AddImage(world, "MaxArea", root, At(kBottom, {0, 50}, {380, 80}), "panel", kPricePill)
          .Owner();
  AddIcon(world, "Star", maxArea, At(kCentre, {-80, 0}, Vec2(56.0f)), "star", kGold);
  AddLabel(world, "Caption", maxArea, At(kCentre, {25, 0}, {200, 80}), "MAX", 50.0f, kGold);
  upgradeButton.maxArea = maxArea;

  // Drawn over the button, but under the ad offer, which stays pressable.
  upgradeButton.grayFilter =
      AddImage(world, "GrayFilter", root, Stretched(), "button", kGrayFilter).Owner();
  // Centred 52 above the card's top edge and 84 high, it covers the strip from 10 to 94 units
  // above the card, clear of the price and level.
  platform::Button& adPress =
      AddButton(world, "AdArea", root, At(kTop, {0, 52}, {350, 84}), "button", kAd, "", 0.0f);
  AddIcon(world, "Icon", adPress.Owner(), At(kLeft, {44, 0}, Vec2(54.0f)), "smart_display");
  AddLabel(world, "Caption", adPress.Owner(), At(kCentre, {32, 0}, {270, 84}), "FREE (AD)", 40.0f);
  upgradeButton.adArea = adPress.Owner();

  // The offer goes on the card itself rather than on the ad button, next to the UpgradeButton it
  // refers to.
  auto& offer = root.AddComponent<RewardedUpgradeOffer>();
  offer.upgradeButton = upgradeButton;
  // Needs UpgradeData to be set already. Using the name gives the two cards different placements,
  // "FIRE RATE" and "FIRE RANGE".
  offer.placement = upgradeButton.UpgradeData->UpgradeName;
  // Capturing a local reference by reference binds to the component itself, so the handlers still
  // work after this function returns, but they must not run once the component is gone.
  press.onClick.Listen(upgradeButton, [&upgradeButton] { upgradeButton.HandleLevelUp(); });
  adPress.onClick.Listen(offer, [&offer] { offer.ShowAd(); });
  return {upgradeButton, offer};
}

}  // namespace

// Fifteen rows, from 0.45 seconds between shots (about 2.2 a second) down to 0.20 (5 a second).
// The last row sits on the controller's lower limit, so a smaller value after it would have no
// effect.
std::shared_ptr<const UpgradeData> FireRateUpgrade() {
  return MakeUpgrade(kFireRateUpgrade, Icon("timer"), "FireRatePrices", "FireRateValues",
                     {{100, 0.45f},
                      {150, 0.40f},
                      {250, 0.36f},
                      {400, 0.33f},
                      {550, 0.31f},
                      {750, 0.29f},
                      {1000, 0.275f},
                      {1250, 0.26f},
                      {1500, 0.25f},
                      {1800, 0.24f},
                      {2100, 0.23f},
                      {2400, 0.22f},
                      {2700, 0.215f},
                      {3000, 0.21f},
                      {3300, 0.20f}});
}

// Fifteen rows as well, but here the values rise, from 1.15 to 2.50 seconds, well inside the limit
// of 5. Row for row the prices are 20 to 50 above those of the fire rate.
std::shared_ptr<const UpgradeData> FireRangeUpgrade() {
  return MakeUpgrade(kFireRangeUpgrade, Icon("double_arrow"), "FireRangePrices", "FireRangeValues",
                     {{120, 1.15f},
                      {180, 1.30f},
                      {280, 1.45f},
                      {420, 1.60f},
                      {600, 1.75f},
                      {800, 1.85f},
                      {1050, 1.95f},
                      {1300, 2.05f},
                      {1550, 2.15f},
                      {1850, 2.20f},
                      {2150, 2.25f},
                      {2450, 2.30f},
                      {2750, 2.38f},
                      {3050, 2.44f},
                      {3350, 2.50f}});
}

Shop BuildShop(World& world, SceneObject& parent) {
  const BuiltButton rate =
      AddUpgradeButton(world, parent, -kButtonSpacing * 0.5f, FireRateUpgrade());
  const BuiltButton range =
      AddUpgradeButton(world, parent, kButtonSpacing * 0.5f, FireRangeUpgrade());
  // The fields are filled in the order they are declared, both buttons and then both offers.
  // Swapping two of the same type would still compile and would cross the upgrades.
  return {rate.button, range.button, rate.offer, range.offer};
}

}  // namespace Korvane::Content
