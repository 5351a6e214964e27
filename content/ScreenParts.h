#pragma once

#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

// Small builders for the HUD and the screen panels of the shop, the bonus wheel and the ad
// stand-in, and the colours they share.
namespace Korvane::Content::ScreenParts {

// The screens' palette: dark tiles under white marks read over the bright track; green helps,
// gray is what cannot be had, gold is money.
inline constexpr platform::Color kTile{0.09f, 0.11f, 0.18f, 0.92f};
inline constexpr platform::Color kShade{0.03f, 0.04f, 0.09f, 0.72f};
inline constexpr platform::Color kCard{0.13f, 0.16f, 0.26f, 0.97f};
inline constexpr platform::Color kHelps{0.2f, 0.74f, 0.36f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.8f, 0.18f, 1.0f};
inline constexpr platform::Color kAd{0.26f, 0.56f, 0.96f, 1.0f};
inline constexpr platform::Color kQuiet{0.5f, 0.53f, 0.6f, 1.0f};
inline constexpr platform::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};

constexpr platform::Vec2 kTopLeft{0.0f, 1.0f};
constexpr platform::Vec2 kTop{0.5f, 1.0f};
constexpr platform::Vec2 kTopRight{1.0f, 1.0f};
constexpr platform::Vec2 kLeft{0.0f, 0.5f};
constexpr platform::Vec2 kCentre{0.5f, 0.5f};
constexpr platform::Vec2 kRight{1.0f, 0.5f};
constexpr platform::Vec2 kBottom{0.5f, 0.0f};
constexpr platform::Vec2 kBottomRight{1.0f, 0.0f};

// The sprite of an icon of the program's icon font, by the font's name for it ("settings").
std::string Icon(std::string_view name);

// A rectangle of `size` whose centre sits at `position` from `anchor` of its parent.
platform::RectLayout At(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
// The parent's whole rectangle.
platform::RectLayout Stretched();

platform::SceneObject& AddRect(platform::World& world, std::string name,
                               platform::SceneObject& parent, const platform::RectLayout& layout);
platform::TextLabel& AddLabel(platform::World& world, std::string name,
                              platform::SceneObject& parent, const platform::RectLayout& layout,
                              std::string text, float fontSize,
                              platform::Color color = platform::Color::White());
platform::UiImage& AddImage(platform::World& world, std::string name, platform::SceneObject& parent,
                            const platform::RectLayout& layout, std::string sprite,
                            platform::Color color = platform::Color::White());
// An icon (by the icon font's name) as big as the shorter side of its rectangle.
platform::UiImage& AddIcon(platform::World& world, std::string name, platform::SceneObject& parent,
                           const platform::RectLayout& layout, std::string_view icon,
                           platform::Color color = platform::Color::White());
// An image that works as a button, with its caption over it (none when empty).
platform::Button& AddButton(platform::World& world, std::string name, platform::SceneObject& parent,
                            const platform::RectLayout& layout, std::string sprite,
                            platform::Color color, std::string caption, float fontSize);

}  // namespace Korvane::Content::ScreenParts
