#pragma once

#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Geometry.h"

namespace Korvane::Extentions {

// Transform edits and bounds.
class TransformPlus {
 public:
  TransformPlus() = delete;

  // Destroys every child's object at the end of the frame.
  static void DestroyChildren(platform::Transform& parent);
  // The vector with each component replaced where a value is given.
  static platform::Vec3 EditValues(platform::Vec3 original, std::optional<float> x = {},
                                   std::optional<float> y = {}, std::optional<float> z = {});
  // Moves the transform in the world, replacing each position component where given.
  static void Move(platform::Transform& original, std::optional<float> x = {},
                   std::optional<float> y = {}, std::optional<float> z = {});

  // The world box around every renderer of kind T on `parent` and its active descendants,
  // grown from the world position of its first child (its own when it has none): that point
  // is always inside the result. T needs `platform::Bounds WorldBounds() const`.
  template <class T>
  static platform::Bounds GetBounds(const platform::SceneObject& parent);
};

template <class T>
platform::Bounds TransformPlus::GetBounds(const platform::SceneObject& parent) {
  const platform::Transform& t = parent.transform;
  const platform::Vec3 start = t.ChildCount() > 0 ? t.Child(0).Position() : t.Position();
  platform::Bounds box{start, platform::Vec3(0.0f)};
  parent.ForEachComponentInDescendants<T>(platform::Search::ActiveOnly, [&box](const T& renderer) {
    box.Encapsulate(renderer.WorldBounds());
  });
  return box;
}

}  // namespace Korvane::Extentions
