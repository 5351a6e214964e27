#include "content/WeaponHud.h"

#include <array>

#include "content/WeaponIconLook.h"
#include "platform/math/Geometry.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::RectLayout;
using platform::SceneObject;
using platform::Vec2;
using platform::World;

// One look per weapon tier, in the colours of the weapon models: the sprite's shape word
// (dot, icon, none) gives the shape, and the caption the tier's number.
struct TierIcon {
  const char* sprite;
  Color tint;
  const char* caption;
};
constexpr std::array<TierIcon, 5> kTiers{{
    {"weapon_pistol_dot", {0.15f, 0.8f, 0.7f, 1.0f}, "1"},
    {"weapon_twin_icon", {0.25f, 0.55f, 1.0f, 1.0f}, "2"},
    {"weapon_rifle", {0.65f, 0.35f, 1.0f, 1.0f}, "3"},
    {"weapon_minigun_dot", {1.0f, 0.42f, 0.12f, 1.0f}, "4"},
    {"weapon_cannon_icon", {1.0f, 0.8f, 0.15f, 1.0f}, "5"},
}};

constexpr Vec2 kGroupPlace{0.0f, -300.0f};  // from the top of the screen, below the money
constexpr Vec2 kGroupSize{760.0f, 130.0f};
constexpr Vec2 kIconSize{110.0f, 110.0f};
constexpr Vec2 kBadgeSize{130.0f, 130.0f};
constexpr Vec2 kBarSize{440.0f, 44.0f};
constexpr float kCaptionFont = 64.0f;
constexpr Color kBadge{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kBarBack{0.1f, 0.1f, 0.14f, 0.6f};
constexpr Color kBarFill{0.3f, 0.9f, 0.45f, 1.0f};

RectLayout At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .pivot = {0.5f, 0.5f},
          .anchoredPosition = position,
          .sizeDelta = size};
}

RectLayout Stretched() {
  return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}};
}

SceneObject& AddRect(World& world, const char* name, SceneObject& parent,
                     const RectLayout& layout) {
  SceneObject& object = world.CreateObject(name, &parent);
  object.AddComponent<platform::ScreenRect>(layout);
  return object;
}

platform::UiImage& AddImage(World& world, const char* name, SceneObject& parent,
                            const RectLayout& layout, std::string sprite, Color color) {
  auto& image =
      AddRect(world, name, parent, layout).AddComponent<platform::UiImage>(std::move(sprite));
  image.color = color;
  return image;
}

// A weapon icon whose tint and tier number follow its sprite.
platform::UiImage& AddWeaponIcon(World& world, const char* name, SceneObject& parent,
                                 const RectLayout& layout, std::size_t tier) {
  platform::UiImage& image =
      AddImage(world, name, parent, layout, kTiers[tier].sprite, kTiers[tier].tint);
  auto& caption = AddRect(world, "Tier", image.Owner(), Stretched())
                      .AddComponent<platform::TextLabel>(kTiers[tier].caption);
  caption.fontSize = kCaptionFont;
  auto& look = image.Owner().AddComponent<WeaponIconLook>();
  look.icon = image;
  look.caption = caption;
  for (const TierIcon& entry : kTiers) {
    look.looks.push_back({entry.sprite, entry.tint, entry.caption});
  }
  return image;
}

}  // namespace

std::vector<std::string> WeaponIconSprites() {
  std::vector<std::string> sprites;
  for (const TierIcon& entry : kTiers) {
    sprites.emplace_back(entry.sprite);
  }
  return sprites;
}

WeaponHud BuildWeaponHud(World& world, SceneObject& panelGame) {
  SceneObject& group =
      AddRect(world, "WeaponProgress", panelGame, At({0.5f, 1.0f}, kGroupPlace, kGroupSize));
  const float iconX = kGroupSize.x * 0.5f - kBadgeSize.x * 0.5f;

  platform::UiImage& bar = AddImage(world, "ProgressBar", group,
                                    At({0.5f, 0.5f}, {0.0f, 0.0f}, kBarSize), "bar", kBarBack);
  platform::UiImage& fill =
      AddImage(world, "ProgressFill", bar.Owner(), Stretched(), "bar", kBarFill);
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);

  // The rings fly into the current weapon's badge, which punches as each arrives.
  platform::UiImage& badge =
      AddImage(world, "ProgressIcon", group, At({0.5f, 0.5f}, {-iconX, 0.0f}, kBadgeSize),
               "weapon_circle", kBadge);
  platform::UiImage& current = AddWeaponIcon(world, "CurrentWeapon", badge.Owner(),
                                             At({0.5f, 0.5f}, {0.0f, 0.0f}, kIconSize), 0);
  platform::UiImage& target =
      AddWeaponIcon(world, "TargetWeapon", group, At({0.5f, 0.5f}, {iconX, 0.0f}, kIconSize), 1);

  return {.group = group,
          .imageCurrentWeapon = current,
          .imageTargetWeapon = target,
          .imageWeaponProgressBar = fill,
          .circleProgressImage = badge.Owner().FindComponent<platform::ScreenRect>()};
}

}  // namespace Korvane::Content
