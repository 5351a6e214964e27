/*
 * Clears a transform's children and overwrites chosen components of a position.
 */
#include "foundation/TransformPlus.h"

namespace Korvane::Extentions {

void TransformPlus::DestroyChildren(platform::Transform& parent) {
  platform::World& world = parent.Owner().GetWorld();
  for (platform::Transform* child : parent.Children()) {
    // Destruction is deferred, so the child list stays intact while this loop walks it.
    world.Destroy(child->Owner());
  }
}

platform::Vec3 TransformPlus::EditValues(platform::Vec3 original, std::optional<float> x,
                                         std::optional<float> y, std::optional<float> z) {
  // With (1, 2, 3) and only y = 5 the result is (1, 5, 3); a given 0 still replaces.
  return {x.value_or(original.x), y.value_or(original.y), z.value_or(original.z)};
}

void TransformPlus::Move(platform::Transform& original, std::optional<float> x,
                         std::optional<float> y, std::optional<float> z) {
  original.SetPosition(EditValues(original.Position(), x, y, z));
}

}  // namespace Korvane::Extentions
