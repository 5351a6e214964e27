#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/UpgradeData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Tools::UpgradeSystem {

// The shop button that sells one upgrade. Its look follows the stored level, the money and the
// upgrade's lists at every refresh (start and every purchase). The level bought is kept under
// UpgradeName + "_Level", the value of the last purchase under UpgradeName.
class UpgradeButton : public platform::Component {
 public:
  using UpgradeDataRef = std::shared_ptr<const UpgradeSystem::UpgradeData>;

  // The punch of a paid purchase: this fraction of the scale, over this long.
  static constexpr float kPunchFraction = 0.15f;
  static constexpr float kPunchSeconds = 0.2f;
  static constexpr int kPunchVibrato = 10;
  static constexpr float kPunchElasticity = 1.0f;

  platform::Ref<platform::UiImage> Icon;
  platform::Ref<platform::TextLabel> LevelText;
  platform::Ref<platform::TextLabel> NameOfUpgradeText;
  platform::Ref<platform::TextLabel> moneyText;
  platform::Ref<platform::SceneObject> grayFilter;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::SceneObject> priceArea;
  // The rewarded-ad offer's area; the button's own operations never change it.
  platform::Ref<platform::SceneObject> adArea;
  platform::Ref<platform::SceneObject> maxArea;
  platform::Vec3 localScale{1.0f};
  UpgradeDataRef UpgradeData;
  // Raised after each paid purchase.
  platform::Event OnUpgrade;

  // The stored level (a negative one reads as 0); 0 without UpgradeData.
  int Level() const;
  // Clamps, stores and shows the level counted from 1.
  void Level(int value);
  std::string upgradeName() const;
  // Price and value of the next purchase; 0 once every row is bought.
  int cost() const;
  float value() const;
  int Money() const;
  void Money(int value);
  // Every row of the default table has been bought.
  bool HaveIMaxedOut() const;
  bool DoIHaveMoney() const;

  // The press: buys the next level when it can be bought.
  void HandleLevelUp();
  // The rewarded ad's result: 1 grants a free level, anything else does nothing.
  void AfterAd(int val);
  // Paid purchase: takes the money, punches the button, stores the value, raises OnUpgrade and
  // refreshes every button of the scene.
  void LevelUp();
  // Free purchase: stores the value and refreshes this button; nothing once maxed out.
  void FreeLevelUp();
  // Refreshes the look.
  void ButtonOrganizer();

  void OnStart() override;

 private:
  // The upgrade's lists, each replaced by its default column when it is shorter than the
  // default table.
  std::vector<int> Prices() const;
  std::vector<float> Values() const;
  int StoredLevel() const;
};

}  // namespace Korvane::Tools::UpgradeSystem
