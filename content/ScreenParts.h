#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

// Small builders for the screen panels of the shop, the bonus wheel and the ad stand-in.
namespace Korvane::Content::ScreenParts {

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
// An image that works as a button, with its caption over it (none when empty).
platform::Button& AddButton(platform::World& world, std::string name, platform::SceneObject& parent,
                            const platform::RectLayout& layout, std::string sprite,
                            platform::Color color, std::string caption, float fontSize);

}  // namespace Korvane::Content::ScreenParts
