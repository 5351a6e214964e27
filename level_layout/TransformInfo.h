#pragma once

#include <tuple>

#include "level_layout/PrefabJsonValue.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace Korvane::Tools::LevelEditor {

// A local placement as a layout stores it. In JSON a rotation is [x, y, z, w].
struct TransformInfo {
  platform::Vec3 LocalPosition{0.0f};
  platform::Quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  platform::Vec3 LocalScale{1.0f};

  static constexpr auto Fields() {
    return std::tuple{Field("LocalPosition", &TransformInfo::LocalPosition),
                      Field("LocalRotation", &TransformInfo::LocalRotation),
                      Field("LocalScale", &TransformInfo::LocalScale)};
  }

  void ApplyTo(platform::Transform& transform) const;
};

}  // namespace Korvane::Tools::LevelEditor
