/*
 * Maps sprite names to icon glyphs or plain shapes through a fixed table. Choose makes the
 * decision: it strips the prefix, looks the name up with Find, and settles for a shape when the
 * name is unknown or the glyphs are not loaded. Its one changing state is the set of names already
 * warned about.
 */
#include "app/gpu/IconCatalog.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace app {

namespace {

// The icons the screens name, with code points from the font's own list
// (fonts-material-design-icons-iconfont, scss/_variables.scss).
constexpr std::array<IconCatalog::Icon, 25> kIcons{{
    {"arrow_drop_down", 0xE5C5, "dot"},
    {"bolt", 0xEA0B, "dot"},
    {"close", 0xE5CD, "dot"},
    {"double_arrow", 0xEA50, "bar"},
    {"emoji_events", 0xEA23, "dot"},
    {"flag", 0xE153, "dot"},
    {"gps_fixed", 0xE1B3, "circle"},
    {"lightbulb", 0xE0F0, "dot"},
    {"local_fire_department", 0xEF55, "dot"},
    {"mobile_off", 0xE201, "dot"},
    {"monetization_on", 0xE263, "coin"},
    {"redeem", 0xE8B1, "rounded"},
    {"replay", 0xE042, "dot"},
    {"rocket", 0xEBA5, "dot"},
    {"rocket_launch", 0xEB9B, "dot"},
    {"settings", 0xE8B8, "dot"},
    {"smart_display", 0xF06A, "rounded"},
    {"speed", 0xE9E4, "check"},
    {"sports_score", 0xF06E, "dot"},
    {"star", 0xE838, "dot"},
    {"timer", 0xE425, "circle"},
    {"touch_app", 0xE913, "dot"},
    {"vibration", 0xE62D, "check"},
    {"volume_off", 0xE04F, "dot"},
    {"volume_up", 0xE050, "check"},
}};

}  // namespace

std::span<const IconCatalog::Icon> IconCatalog::Icons() {
  return kIcons;
}

const IconCatalog::Icon* IconCatalog::Find(std::string_view name) {
  const auto icon = std::find_if(kIcons.begin(), kIcons.end(),
                                 [name](const Icon& entry) { return entry.name == name; });
  // Points into a table with static storage, so the result stays valid for the whole run.
  return icon != kIcons.end() ? &*icon : nullptr;
}

IconCatalog::Choice IconCatalog::Choose(std::string_view sprite) {
  if (!IsIconSprite(sprite)) {
    // shapeSprite views the caller's string here and for an unknown name, so the Choice must not
    // outlive it; a listed name gives a view from the table instead.
    return {.codepoint = 0, .shapeSprite = sprite};
  }
  const Icon* icon = Find(sprite.substr(kPrefix.size()));
  if (icon == nullptr) {
    // Looked up first: a name is met every frame, and only its first meeting may allocate.
    if (!warned_.contains(sprite)) {
      warned_.emplace(sprite);
      platform::LogWarning("sprite '{}' names no icon the program knows: drawn as a plain tile",
                           sprite);
    }
    return {.codepoint = 0, .shapeSprite = sprite};
  }
  // The name \"icon:settings\" gives the shape \"dot\" here, and code point 0xE8B8 once the glyphs
  // are loaded.
  if (!glyphsLoaded_) {
    return {.codepoint = 0, .shapeSprite = icon->fallback};
  }
  return {.codepoint = icon->codepoint, .shapeSprite = icon->fallback};
}

}  // namespace app
