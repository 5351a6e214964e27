/*
 * Converts between UI and world positions and tests whether the pointer hits the UI. Each call
 * looks up the running world afresh, and the conversions go through its main camera. The two that
 * lead into the world cast a ray through the element's screen point and intersect it with a plane.
 */
#include "foundation/Canvas.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Geometry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Extentions {

namespace {

platform::World& RunningWorld() {
  platform::World* world = platform::World::Current();
  if (world == nullptr) {
    throw std::logic_error("Canvas: no world is running");
  }
  return *world;
}

const platform::Camera& MainCamera() {
  const platform::Camera* camera = platform::Camera::Main(RunningWorld());
  if (camera == nullptr) {
    throw std::logic_error("Canvas: the scene has no main camera");
  }
  return *camera;
}

// The element's transform position serves directly as the screen point; its z is dropped.
platform::Vec2 ScreenPointOf(const platform::ScreenRect& element) {
  return platform::Vec2(element.Owner().transform.Position());
}

}  // namespace

bool Canvas::IsOverUI() {
  platform::World& world = RunningWorld();
  const auto* ui = world.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    throw std::logic_error("Canvas: the world has no UI system");
  }
  const auto* input = world.FindService<platform::InputSystem>();
  _eventDataCurrentPosition = std::make_shared<PointerEventData>();
  // Without an input system the hit test still runs, at the default point (0, 0).
  if (input != nullptr) {
    _eventDataCurrentPosition->position = input->Pointer().position;
  }
  // A new list leaves the previous hits unchanged for anyone still sharing them.
  _results = std::make_shared<std::vector<platform::UiHit>>();
  ui->Raycast(_eventDataCurrentPosition->position, *_results);
  return !_results->empty();
}

platform::Vec3 Canvas::GetWorldPosition(const platform::ScreenRect& canvasElement) {
  const platform::Transform& t = canvasElement.Owner().transform;
  const platform::Plane plane = platform::Plane::FromNormalAndPoint(t.Forward(), t.Position());
  const platform::Ray ray = MainCamera().RayThroughScreen(ScreenPointOf(canvasElement));
  const std::optional<float> distance = plane.Raycast(ray);
  return distance ? ray.PointAt(*distance) : platform::Vec3(0.0f);
}

platform::Vec3 Canvas::GetOverlayToWorldPosition(const platform::ScreenRect& UIElement,
                                                 platform::Vec3 planePos, platform::Vec3 planeUp) {
  const platform::Ray ray = MainCamera().RayThroughScreen(ScreenPointOf(UIElement));
  const float facing = glm::dot(ray.direction, planeUp);
  // Solves for the point where the offset from planePos is perpendicular to planeUp. From height
  // 10 straight down to a plane at height 0, facing is -1 and t is -10 / -1 = 10. The threshold
  // avoids dividing by almost zero.
  const float t =
      std::abs(facing) < 1e-6f ? 0.0f : glm::dot(planePos - ray.origin, planeUp) / facing;
  return ray.origin + ray.direction * t;
}

platform::Vec2 Canvas::GetScreenPosition(const platform::Transform& worldElement) {
  return platform::Vec2(MainCamera().WorldToScreen(worldElement.Position()));
}

}  // namespace Korvane::Extentions
