/*
 * Sells the levels of one upgrade, with the preference store as the source of truth for the level:
 * price, value and look are worked out from it again at each call. The stored level doubles as the
 * index of the next row to buy, so price and value must be read before the level is raised. Paid
 * purchases go through LevelUp and free ones through FreeLevelUp; both store the value and then
 * the level before refreshing.
 */
#include "economy/UpgradeButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "main/SaturatingInt.h"
#include "main/SavedValues.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/RemoteConfig.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::Tools::UpgradeSystem {

namespace {

platform::PreferenceStore& Preferences(const platform::World& world) {
  return Main::RequiredService<platform::PreferenceStore>(world, "preference store");
}

const platform::RemoteConfig& Remote(const platform::World& world) {
  return Main::RequiredService<platform::RemoteConfig>(world, "remote configuration");
}

Main::GameData& Data() {
  return Main::Registered(Main::CORE::DATA, "GameData");
}

int Count(std::size_t size) {
  // Limits the size before the cast, so a huge list cannot turn into a negative count.
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

// The list as the button reads it: a remote list shorter than the default table would leave
// rows without a price or value, so the default column stands in for it whole.
template <class T, class Column>
std::vector<T> CoveringTable(std::vector<T> list, const UpgradeData& upgrade, Column column,
                             std::string_view key) {
  const std::vector<UpgradeData::UpgradeLevel>& table = upgrade.defaultUpgradeData;
  if (list.size() >= table.size()) {
    return list;
  }
  platform::LogWarning(
      "Remote list '{}' has {} entries for the {} levels of '{}'; the button uses the default "
      "table",
      key, list.size(), table.size(), upgrade.UpgradeName);
  list.clear();
  for (const UpgradeData::UpgradeLevel& row : table) {
    list.push_back(row.*column);
  }
  return list;
}

// Entry `index` of a list, or 0 past its end (a maxed-out button has no next row).
template <class T>
T Entry(const std::vector<T>& list, int index) {
  return index >= 0 && index < Count(list.size()) ? list[static_cast<std::size_t>(index)] : T{};
}

}  // namespace

std::vector<int> UpgradeButton::Prices() const {
  // UpgradeData must be set, which the callers check first. The column needs the qualified name
  // because the member UpgradeData hides the type of the same name inside this class.
  return CoveringTable(UpgradeData->PricesPerLevel(Remote(GetWorld())), *UpgradeData,
                       &UpgradeSystem::UpgradeData::UpgradeLevel::Price,
                       UpgradeData->pricesRemoteKey);
}

std::vector<float> UpgradeButton::Values() const {
  return CoveringTable(UpgradeData->ValuesPerLevel(Remote(GetWorld())), *UpgradeData,
                       &UpgradeSystem::UpgradeData::UpgradeLevel::Value,
                       UpgradeData->valuesRemoteKey);
}

int UpgradeButton::StoredLevel() const {
  return Main::SavedValues(Preferences(GetWorld()), GetWorld().Log())
      .Whole(Main::PreferenceKeys::UpgradeLevel(UpgradeData->UpgradeName), 0);
}

int UpgradeButton::Level() const {
  if (!UpgradeData) {
    return 0;
  }
  // A damaged store's negative level would index before the first row.
  return std::max(StoredLevel(), 0);
}

void UpgradeButton::Level(int value) {
  if (!UpgradeData) {
    return;
  }
  // The upper bound is the list size itself, not the last index: with five values, level 5 means
  // that all five are bought.
  const int level = std::clamp(value, 0, Count(Values().size()));
  Preferences(GetWorld())
      .SetInt(Main::PreferenceKeys::UpgradeLevel(UpgradeData->UpgradeName), level);
  if (LevelText) {
    // Stored level 0 is shown as 1; the saturating add keeps the largest int from wrapping.
    LevelText->text = fmt::format("{}", Main::SaturatingAdd(level, 1));
  }
}

std::string UpgradeButton::upgradeName() const {
  return UpgradeData ? UpgradeData->UpgradeName : std::string();
}

int UpgradeButton::cost() const {
  if (!UpgradeData) {
    return 0;
  }
  return Entry(Prices(), Level());
}

float UpgradeButton::value() const {
  if (!UpgradeData) {
    return 0.0f;
  }
  return Entry(Values(), Level());
}

int UpgradeButton::Money() const {
  return Data().Money();
}

void UpgradeButton::Money(int value) {
  Data().Money(value);
}

bool UpgradeButton::HaveIMaxedOut() const {
  const int rows = UpgradeData ? Count(UpgradeData->defaultUpgradeData.size()) : 0;
  // With five rows, levels 0 to 4 still sell and level 5 is maxed out. Without UpgradeData there
  // are 0 rows and level 0, which also counts as maxed out, so the purchase methods return before
  // they use the pointer.
  return Level() > rows - 1;
}

bool UpgradeButton::DoIHaveMoney() const {
  return !HaveIMaxedOut() && Money() >= cost();
}

void UpgradeButton::HandleLevelUp() {
  if (!HaveIMaxedOut() && DoIHaveMoney()) {
    LevelUp();
  }
}

void UpgradeButton::AfterAd(int val) {
  if (val == 1) {
    FreeLevelUp();
  }
}

void UpgradeButton::LevelUp() {
  // Past the last row there is nothing to sell (and no value to store).
  if (HaveIMaxedOut()) {
    return;
  }
  // Both are taken now because they depend on the stored level: after the raise below they would
  // describe the following row.
  const int price = cost();
  const float bought = value();
  // The payment, the value and the level are one save: a kill between them must not keep the
  // payment without the upgrade.
  const platform::PreferenceGroup purchase(Preferences(GetWorld()));
  // The new amount goes into GameData before SaveMoney is called, so the save includes the
  // payment.
  Money(Main::SaturatingSubtract(Money(), price));
  Data().SaveMoney();

  platform::SceneObject& object = Owner();
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  // A quick second purchase can interrupt a running punch. Ending it and restoring the rest scale
  // keeps the next punch from starting at a stretched size and growing the button step by step.
  tweens.KillTweensOf(object);
  // The x scale is used for all three axes; at 1.0 the punch amounts to 0.15.
  const float s = localScale.x;
  object.transform.SetLocalScale(platform::Vec3(s));
  tweens.PunchScale(object,
                    {.amount = platform::Vec3(kPunchFraction * s),
                     .vibrato = kPunchVibrato,
                     .elasticity = kPunchElasticity},
                    {.duration = kPunchSeconds, .onComplete = [&object, s] {
                       object.transform.SetLocalScale(platform::Vec3(s));
                     }});

  Preferences(GetWorld()).SetFloat(UpgradeData->UpgradeName, bought);
  Level(Level() + 1);
  // Raised after the level is stored, so a listener such as RewardedUpgradeOffer already sees
  // whether this purchase maxed out the button.
  OnUpgrade.Invoke();
  // The payment lowers the money that every button compares with its price, so the others may have
  // to turn grey as well.
  for (UpgradeButton* other : GetWorld().FindComponentsInScene<UpgradeButton>()) {
    other->ButtonOrganizer();
  }
}

void UpgradeButton::FreeLevelUp() {
  if (HaveIMaxedOut()) {
    return;
  }
  // value() must run before the level is raised, or the next row's value would be stored.
  Preferences(GetWorld()).SetFloat(UpgradeData->UpgradeName, value());
  Level(Level() + 1);
  // The money has not changed, so the other buttons need no refresh. OnUpgrade stays silent on
  // this path.
  ButtonOrganizer();
}

void UpgradeButton::ButtonOrganizer() {
  if (Icon) {
    Icon->sprite = UpgradeData ? UpgradeData->Icon : std::string();
  }
  if (NameOfUpgradeText) {
    NameOfUpgradeText->text = upgradeName();
  }
  const bool maxedOut = HaveIMaxedOut();
  // Already false when maxed out, so a finished upgrade cannot be pressed even with plenty of
  // money.
  const bool affordable = DoIHaveMoney();
  if (priceArea) {
    priceArea->SetActive(!maxedOut);
  }
  if (maxArea) {
    maxArea->SetActive(maxedOut);
  }
  if (grayFilter) {
    grayFilter->SetActive(maxedOut || !affordable);
  }
  if (button) {
    button->interactable = affordable;
  }
  if (!maxedOut && moneyText) {
    moneyText->text = fmt::format("{}", cost());
  }
}

void UpgradeButton::OnStart() {
  if (UpgradeData) {
    // Reads the raw number because Level() would turn a negative one into 0 and hide the damage
    // from the check below.
    const int stored = StoredLevel();
    const int levels = Count(Values().size());
    if (stored < 0 || stored > levels) {
      platform::LogWarning("Saved level {} of '{}' is outside 0 .. {}; it is clamped", stored,
                           UpgradeData->UpgradeName, levels);
    }
  }
  ButtonOrganizer();
  // LevelUp returns to this scale after each punch, so it has to be taken while the button is at
  // rest.
  localScale = Owner().transform.LocalScale();
  // Writes the level back clamped and fills LevelText, which ButtonOrganizer does not touch: a
  // stored -2 becomes 0 and shows as 1.
  Level(Level());
}

}  // namespace Korvane::Tools::UpgradeSystem
