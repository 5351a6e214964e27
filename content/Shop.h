#pragma once

#include <memory>

#include "economy/RewardedUpgradeOffer.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// The names the player controller reads the bought values under.
inline constexpr const char* kFireRateUpgrade = "FIRE RATE";
inline constexpr const char* kFireRangeUpgrade = "FIRE RANGE";

// The two upgrades with their remote keys and default tables (seconds: fire rate between shots,
// lower is better; fire range a projectile's lifetime). The same lists stand in
// assets/remote_config.json, where they can be tuned without a rebuild.
std::shared_ptr<const Tools::UpgradeSystem::UpgradeData> FireRateUpgrade();
std::shared_ptr<const Tools::UpgradeSystem::UpgradeData> FireRangeUpgrade();

struct Shop {
  Tools::UpgradeSystem::UpgradeButton& fireRate;
  Tools::UpgradeSystem::UpgradeButton& fireRange;
  Tools::UpgradeSystem::RewardedUpgradeOffer& fireRateOffer;
  Tools::UpgradeSystem::RewardedUpgradeOffer& fireRangeOffer;
};

// The shop's two buttons side by side inside `parent` (a screen rectangle, the HUD's upgrade
// group), each with its icon, name, level, price, gray filter, max mark and ad offer. The presses
// are wired to HandleLevelUp and to the offers; OnUpgrade is left to the scene.
Shop BuildShop(platform::World& world, platform::SceneObject& parent);

}  // namespace Korvane::Content
