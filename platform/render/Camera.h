#pragma once

#include "platform/core/Component.h"
#include "platform/math/Geometry.h"
#include "platform/render/CameraShake.h"

namespace platform {

class World;

// The perspective view the program draws from, placed by its object's transform (scale is
// ignored) and looking along the transform's forward axis (+z), +y up.
//
// Screen points are in pixels with the origin at the bottom-left corner of the screen, x to
// the right and y up; the program sets the screen's size on the CameraDirector (without one a
// camera assumes kDefaultScreenSize). A screen point's z is its depth: the distance from the
// camera along its forward axis, not along the line of sight.
//
// A shake (Shake) moves the view without touching the transform, so whatever places the
// transform (a follow camera, a tween, content) and the shake never fight.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color background{0.53f, 0.76f, 0.92f, 1.0f};

  // The camera that has been running longest, through the world's CameraDirector; null when
  // the world has no director or no running camera.
  static Camera* Main(const World& world);

  Vec2 ScreenSize() const;
  float Aspect() const;

  // The placement the view is drawn from: the transform's, plus the shake.
  Vec3 ViewPosition() const;
  Quat ViewRotation() const;
  Vec3 ViewForward() const;

  // x and y in pixels, z the depth. A point behind the camera gets a negative depth and
  // mirrored x and y; a point at depth 0 is projected as if slightly in front.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  // The world point at the screen point's pixel position and depth.
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  // From the camera's position through the screen point; the direction is a unit vector.
  Ray RayThroughScreen(Vec2 screenPoint) const;

  // For the program: world to view space (left-handed, +z ahead) and view space to OpenGL clip
  // space (depth -1 at the near plane, 1 at the far plane).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  void Shake(const CameraShakeDef& def);
  const CameraShake& Shaking() const { return shake_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float TanHalfFov() const;

  CameraShake shake_;
};

}  // namespace platform
