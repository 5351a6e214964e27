#pragma once

#include "platform/core/Component.h"
#include "platform/math/Geometry.h"

namespace platform {

// Where and how large the soft disc lies this frame.
struct ShadowDisc {
  Vec3 center{0.0f};  // on the ground, straight below the object
  float radius = 0.0f;
  float opacity = 0.0f;  // 0 draws nothing
};

// A soft dark disc the program lays on the ground straight below the object, so a runner,
// capsule or gate reads as standing on the track. No light is traced: the disc sits at
// `groundHeight` (world y), grows with the object's horizontal scale and fades as the object
// rises above the ground.
class BlobShadow : public Component {
 public:
  BlobShadow() = default;
  BlobShadow(float initialRadius, float initialOpacity)
      : radius(initialRadius), opacity(initialOpacity) {}

  float radius = 0.6f;        // world units at scale 1
  float softness = 0.5f;      // share of the radius over which the edge fades out (0..1)
  float opacity = 0.35f;      // darkness at the centre (0..1)
  float groundHeight = 0.0f;  // world y of the ground the disc lies on
  float fadeHeight = 4.0f;    // height above the ground at which the disc has faded away

  // The disc for an object placed by `localToWorld`.
  ShadowDisc DiscBelow(const Mat4& localToWorld) const;
};

}  // namespace platform
