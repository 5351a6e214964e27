/*
 * Converts points between world and screen and builds the matching matrices for drawing. These all
 * start from ViewPosition and ViewRotation, which add the shake at the current game time to the
 * transform, so picking and drawing agree while the view shakes. The screen size comes from the
 * world's CameraDirector, which the camera joins in OnEnable and leaves in OnDisable.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/render/CameraDirector.h"

namespace platform {

namespace {
constexpr float kNearestDepth = 1e-6f;
}  // namespace

Camera* Camera::Main(const World& world) {
  const auto* director = world.FindService<CameraDirector>();
  return director != nullptr ? director->MainCamera() : nullptr;
}

Vec2 Camera::ScreenSize() const {
  const auto* director = GetWorld().FindService<CameraDirector>();
  return director != nullptr ? director->ScreenSize() : kDefaultScreenSize;
}

float Camera::Aspect() const {
  const Vec2 size = ScreenSize();
  return size.x / size.y;
}

float Camera::TanHalfFov() const {
  // Keeps the tangent finite and above zero, as WorldToScreen divides by it. ProjectionMatrix
  // clamps to the same range so that both show the same view.
  const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
  return std::tan(glm::radians(fov) * 0.5f);
}

Vec3 Camera::ViewPosition() const {
  const Transform& placement = Owner().transform;
  const Vec3 offset = shake_.PositionOffsetAt(GetWorld().Time().gameTime);
  // The offset is turned by the unshaken rotation, so it runs along the camera's own axes.
  return placement.Position() + placement.Rotation() * offset;
}

Quat Camera::ViewRotation() const {
  const Vec3 degrees = shake_.RotationDegreesAt(GetWorld().Time().gameTime);
  return Owner().transform.Rotation() * RotationFromEuler(degrees);
}

Vec3 Camera::ViewForward() const {
  return ViewRotation() * kForward;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  // The conjugate of a unit quaternion is its inverse, so this undoes the view's placement.
  const Vec3 local = glm::conjugate(ViewRotation()) * (worldPoint - ViewPosition());
  float depth = local.z;
  if (std::abs(depth) < kNearestDepth) {
    depth = kNearestDepth;
  }
  const float tanHalf = TanHalfFov();
  const Vec2 size = ScreenSize();
  const float ndcX = local.x / (depth * tanHalf * Aspect());
  // With a 90 degree view the tangent is 1: a point 1 up at depth 2 gives 0.5, which is pixel 1440
  // on a screen 1920 high.
  const float ndcY = local.y / (depth * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * size.x, (ndcY + 1.0f) * 0.5f * size.y, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Vec2 size = ScreenSize();
  const float tanHalf = TanHalfFov();
  const float ndcX = screenPoint.x / size.x * 2.0f - 1.0f;
  const float ndcY = screenPoint.y / size.y * 2.0f - 1.0f;
  const float depth = screenPoint.z;
  const Vec3 local(ndcX * depth * tanHalf * Aspect(), ndcY * depth * tanHalf, depth);
  return ViewPosition() + ViewRotation() * local;
}

Ray Camera::RayThroughScreen(Vec2 screenPoint) const {
  const Vec3 origin = ViewPosition();
  // Depth 1 puts the second point ahead of the camera, so the difference is never zero length.
  const Vec3 through = ScreenToWorld(Vec3(screenPoint, 1.0f));
  return {origin, glm::normalize(through - origin)};
}

Mat4 Camera::ViewMatrix() const {
  return glm::mat4_cast(glm::conjugate(ViewRotation())) *
         glm::translate(Mat4(1.0f), -ViewPosition());
}

Mat4 Camera::ProjectionMatrix() const {
  const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
  return glm::perspectiveLH_NO(glm::radians(fov), Aspect(), nearClip, farClip);
}

void Camera::Shake(const CameraShakeDef& def) {
  shake_.Start(def, GetWorld().Time().gameTime);
}

void Camera::OnEnable() {
  if (auto* director = GetWorld().FindService<CameraDirector>()) {
    director->Add(*this);
  }
}

void Camera::OnDisable() {
  if (auto* director = GetWorld().FindService<CameraDirector>()) {
    director->Remove(*this);
  }
}

}  // namespace platform
