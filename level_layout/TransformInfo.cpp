/*
 * Copies a stored placement onto a transform as local values, so where it lands depends on the
 * parent.
 */
#include "level_layout/TransformInfo.h"

namespace Korvane::Tools::LevelEditor {

void TransformInfo::ApplyTo(platform::Transform& transform) const {
  transform.SetLocalPosition(LocalPosition);
  transform.SetLocalRotation(LocalRotation);
  transform.SetLocalScale(LocalScale);
}

}  // namespace Korvane::Tools::LevelEditor
