/*
 * Builds screen elements in layers: each element starts as a named child object with a screen
 * rectangle, then gets a label or image on that same object, and a button is an image with a press
 * component added. The builders return the component made last, so callers set further fields on
 * it or reach its object through Owner() to hang children under it.
 */
#include "content/ScreenParts.h"

#include <utility>

namespace Korvane::Content::ScreenParts {

using platform::Color;
using platform::RectLayout;
using platform::SceneObject;
using platform::Vec2;
using platform::World;

std::string Icon(std::string_view name) {
  // The program draws sprites named so as glyphs of its icon font.
  return "icon:" + std::string(name);
}

// Both anchors are the same point, so the size stays fixed whatever the parent's. At(kTopLeft,
// {66, -66}, {100, 100}) covers 16 to 116 units right of the parent's left edge and 16 to 116
// below its top.
RectLayout At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .pivot = {0.5f, 0.5f},
          .anchoredPosition = position,
          .sizeDelta = size};
}

// With the anchors on opposite corners, sizeDelta is what is added to the parent's size; zero
// makes the rectangle follow the parent exactly.
RectLayout Stretched() {
  return {.anchorMin = {0.0f, 0.0f},
          .anchorMax = {1.0f, 1.0f},
          .pivot = {0.5f, 0.5f},
          .anchoredPosition = {0.0f, 0.0f},
          .sizeDelta = {0.0f, 0.0f}};
}

SceneObject& AddRect(World& world, std::string name, SceneObject& parent,
                     const RectLayout& layout) {
  SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.AddComponent<platform::ScreenRect>(layout);
  return object;
}

platform::TextLabel& AddLabel(World& world, std::string name, SceneObject& parent,
                              const RectLayout& layout, std::string text, float fontSize,
                              Color color) {
  auto& label = AddRect(world, std::move(name), parent, layout)
                    .AddComponent<platform::TextLabel>(std::move(text));
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

platform::UiImage& AddImage(World& world, std::string name, SceneObject& parent,
                            const RectLayout& layout, std::string sprite, Color color) {
  auto& image = AddRect(world, std::move(name), parent, layout)
                    .AddComponent<platform::UiImage>(std::move(sprite));
  image.color = color;
  return image;
}

// Adds the icon prefix itself, so it takes the bare font name; the result of Icon() would be
// prefixed twice.
platform::UiImage& AddIcon(World& world, std::string name, SceneObject& parent,
                           const RectLayout& layout, std::string_view icon, Color color) {
  return AddImage(world, std::move(name), parent, layout, Icon(icon), color);
}

platform::Button& AddButton(World& world, std::string name, SceneObject& parent,
                            const RectLayout& layout, std::string sprite, Color color,
                            std::string caption, float fontSize) {
  SceneObject& object =
      AddImage(world, std::move(name), parent, layout, std::move(sprite), color).Owner();
  // An empty caption adds no child at all, and fontSize is then unused.
  if (!caption.empty()) {
    AddLabel(world, "Caption", object, Stretched(), std::move(caption), fontSize);
  }
  return object.AddComponent<platform::Button>();
}

}  // namespace Korvane::Content::ScreenParts
