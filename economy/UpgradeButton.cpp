#include "economy/UpgradeButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "main/SaturatingInt.h"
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
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

// Entry `index` of a list, or 0 past its end (a maxed-out button has no next row).
template <class T>
T Entry(const std::vector<T>& list, int index) {
  return index >= 0 && index < Count(list.size()) ? list[static_cast<std::size_t>(index)] : T{};
}

}  // namespace

int UpgradeButton::Level() const {
  if (!UpgradeData) {
    return 0;
  }
  const int stored = Preferences(GetWorld())
                         .GetInt(Main::PreferenceKeys::UpgradeLevel(UpgradeData->UpgradeName), 0);
  return std::clamp(stored, 0, Count(UpgradeData->ValuesPerLevel(Remote(GetWorld())).size()));
}

void UpgradeButton::Level(int value) {
  if (!UpgradeData) {
    return;
  }
  const int level =
      std::clamp(value, 0, Count(UpgradeData->ValuesPerLevel(Remote(GetWorld())).size()));
  Preferences(GetWorld())
      .SetInt(Main::PreferenceKeys::UpgradeLevel(UpgradeData->UpgradeName), level);
  if (LevelText) {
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
  return Entry(UpgradeData->PricesPerLevel(Remote(GetWorld())), Level());
}

float UpgradeButton::value() const {
  if (!UpgradeData) {
    return 0.0f;
  }
  return Entry(UpgradeData->ValuesPerLevel(Remote(GetWorld())), Level());
}

int UpgradeButton::Money() const {
  return Data().Money();
}

void UpgradeButton::Money(int value) {
  Data().Money(value);
}

bool UpgradeButton::HaveIMaxedOut() const {
  const int rows = UpgradeData ? Count(UpgradeData->defaultUpgradeData.size()) : 0;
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
  const int price = cost();
  const float bought = value();
  Money(Main::SaturatingSubtract(Money(), price));
  Data().SaveMoney();

  platform::SceneObject& object = Owner();
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  tweens.KillTweensOf(object);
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
  OnUpgrade.Invoke();
  for (UpgradeButton* other : GetWorld().FindComponentsInScene<UpgradeButton>()) {
    other->ButtonOrganizer();
  }
}

void UpgradeButton::FreeLevelUp() {
  if (HaveIMaxedOut()) {
    return;
  }
  Preferences(GetWorld()).SetFloat(UpgradeData->UpgradeName, value());
  Level(Level() + 1);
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
  ButtonOrganizer();
  localScale = Owner().transform.LocalScale();
  Level(Level());
}

}  // namespace Korvane::Tools::UpgradeSystem
