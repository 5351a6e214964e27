#include "content/WeaponHud.h"

#include <array>

#include "content/ScreenParts.h"
#include "content/WeaponCaption.h"
#include "content/WeaponIconLook.h"
#include "platform/math/Geometry.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using namespace ScreenParts;

// One look per weapon tier, in the colours of the weapon models: an icon of the font that
// grows fiercer with the tier, the tier's number beside it, and the name of the tier's gun.
struct TierIcon {
  const char* icon;
  Color tint;
  const char* caption;
  const char* gun;
};
constexpr std::array<TierIcon, 5> kTiers{{
    {"gps_fixed", {0.1f, 0.7f, 0.62f, 1.0f}, "1", "PISTOL"},
    {"bolt", {0.22f, 0.5f, 0.98f, 1.0f}, "2", "SMG"},
    {"local_fire_department", {0.6f, 0.3f, 0.95f, 1.0f}, "3", "RIFLE"},
    {"rocket", {1.0f, 0.42f, 0.12f, 1.0f}, "4", "MINIGUN"},
    {"rocket_launch", {0.95f, 0.7f, 0.05f, 1.0f}, "5", "LAUNCHER"},
}};

// Below the money, clear of the frame-rate panel that folds in at the screen's left.
constexpr Vec2 kGroupPlace{0.0f, -312.0f};
constexpr Vec2 kGroupSize{540.0f, 124.0f};
constexpr float kBadge = 120.0f;
constexpr float kTargetBadge = 104.0f;
constexpr float kIcon = 76.0f;
constexpr Vec2 kBarSize{276.0f, 48.0f};
constexpr float kCaptionFont = 38.0f;
// Right of the money box, under the restart button: the gun's name over its power.
constexpr Vec2 kPowerPlace{405.0f, -215.0f};
constexpr Vec2 kPowerSize{250.0f, 104.0f};
constexpr float kTierFont = 40.0f;
constexpr Vec2 kTierDisc{54.0f, 54.0f};
constexpr Color kBadgeFace{1.0f, 1.0f, 1.0f, 0.97f};
constexpr Color kBarBack{0.09f, 0.11f, 0.18f, 0.75f};

// A weapon icon whose tint and tier number follow its sprite, centred in `badge`, the tier's
// number on a small dark disc at the badge's lower right.
platform::UiImage& AddWeaponIcon(World& world, const char* name, SceneObject& badge,
                                 std::size_t tier) {
  platform::UiImage& image = AddIcon(world, name, badge, At(kCentre, {0, 0}, Vec2(kIcon)),
                                     kTiers[tier].icon, kTiers[tier].tint);
  SceneObject& disc =
      AddImage(world, "TierDisc", badge, At(kBottomRight, {-8, 8}, kTierDisc), "circle", kTile)
          .Owner();
  platform::TextLabel& caption =
      AddLabel(world, "Tier", disc, Stretched(), kTiers[tier].caption, kTierFont);
  auto& look = image.Owner().AddComponent<WeaponIconLook>();
  look.icon = image;
  look.caption = caption;
  for (const TierIcon& entry : kTiers) {
    look.looks.push_back({Icon(entry.icon), entry.tint, entry.caption});
  }
  return image;
}

}  // namespace

std::vector<std::string> WeaponIconSprites() {
  std::vector<std::string> sprites;
  for (const TierIcon& entry : kTiers) {
    sprites.push_back(Icon(entry.icon));
  }
  return sprites;
}

WeaponHud BuildWeaponHud(World& world, SceneObject& panelGame) {
  SceneObject& group =
      AddRect(world, "WeaponProgress", panelGame, At(kTop, kGroupPlace, kGroupSize));
  const float badgeX = kGroupSize.x * 0.5f - kBadge * 0.5f;

  platform::UiImage& bar =
      AddImage(world, "ProgressBar", group, At(kCentre, {0.0f, 0.0f}, kBarSize), "bar", kBarBack);
  platform::UiImage& fill =
      AddImage(world, "ProgressFill", bar.Owner(), Stretched(), "bar", kHelps);
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);

  // What the bar and the gun's number are: the XP on the bar, the power beside the money, clear
  // of the track (and shown with the power even where the weapon row is not).
  SceneObject& powerPill =
      AddImage(world, "PowerPill", panelGame, At(kTop, kPowerPlace, kPowerSize), "panel", kTile)
          .Owner();
  auto& caption = powerPill.AddComponent<WeaponCaption>();
  caption.xpText = AddLabel(world, "XpText", bar.Owner(), Stretched(), "XP", kCaptionFont);
  caption.gunText = AddLabel(world, "GunText", powerPill, At(kTop, {0, -27}, {kPowerSize.x, 48}),
                             kTiers[0].gun, kCaptionFont);
  caption.powerText =
      AddLabel(world, "PowerText", powerPill, At(kBottom, {0, 27}, {kPowerSize.x, 48}), "POWER",
               kCaptionFont, kGold);
  for (const TierIcon& tier : kTiers) {
    caption.gunNames.emplace_back(tier.gun);
  }

  // The rings fly into the current weapon's badge, which punches as each arrives.
  platform::UiImage& badge =
      AddImage(world, "ProgressIcon", group, At(kCentre, {-badgeX, 0.0f}, Vec2(kBadge)),
               "weapon_circle", kBadgeFace);
  platform::UiImage& current = AddWeaponIcon(world, "CurrentWeapon", badge.Owner(), 0);
  SceneObject& targetBadge =
      AddImage(world, "TargetBadge", group, At(kCentre, {badgeX, 0.0f}, Vec2(kTargetBadge)),
               "circle", kBadgeFace)
          .Owner();
  platform::UiImage& target = AddWeaponIcon(world, "TargetWeapon", targetBadge, 1);

  return {.group = group,
          .imageCurrentWeapon = current,
          .imageTargetWeapon = target,
          .imageWeaponProgressBar = fill,
          .circleProgressImage = badge.Owner().FindComponent<platform::ScreenRect>()};
}

}  // namespace Korvane::Content
