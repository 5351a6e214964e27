#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

// The HUD's weapon progression, as BuildWeaponHud made it.
struct WeaponHud {
  // The whole group: the runner's weaponGroupProgressCanvas and the game data's
  // progressBarParent.
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiImage> imageCurrentWeapon;
  platform::Ref<platform::UiImage> imageTargetWeapon;
  // Filled from the left by the weapon XP.
  platform::Ref<platform::UiImage> imageWeaponProgressBar;
  // The icon the experience rings fly to: the HUD's circleProgressImage.
  platform::Ref<platform::ScreenRect> circleProgressImage;
};

// The five weapon tiers' icon sprites, in tier order, for GameData.weaponsIcon. The icons of
// BuildWeaponHud show each in its own shape, colour and tier number.
std::vector<std::string> WeaponIconSprites();

// Builds the group under `panelGame` (a screen-canvas rectangle), across the top of the screen
// below the money: the current weapon's icon, the XP bar, the next weapon's icon, and the
// progress icon over the bar's left end. The icons start at tiers 0 and 1.
WeaponHud BuildWeaponHud(platform::World& world, platform::SceneObject& panelGame);

}  // namespace Korvane::Content
