#pragma once

#include <array>

#include "platform/math/Geometry.h"

namespace platform {

// The six planes of what a view-projection matrix (OpenGL clip space) can show, each facing
// inward. Used to leave out objects whose box lies wholly outside the view before they cost any
// drawing.
class ViewFrustum {
 public:
  explicit ViewFrustum(const Mat4& viewProjection);

  // False only when the box lies entirely outside one plane; a box near a corner of the view may
  // still pass (a cheap, conservative test).
  bool MayShow(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace platform
