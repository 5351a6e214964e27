/*
 * Checks how overlay, screen and world positions convert into one another, and whether the pointer
 * lies over the UI, with a setup simple enough to work out by hand. The fixture builds a world
 * with a camera, a canvas and one centred image. The tests then call the static Canvas functions
 * on that image or on objects they create themselves. Only the pointer test steps the world, once
 * after each scripted pointer move and before it asks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Canvas.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Extentions {
namespace {

using namespace platform;

// A camera at the origin looking along +z over a 1080×1920 screen, and a screen canvas with
// one 200×200 image in the middle of the screen.
struct CanvasFixture : ::testing::Test {
  // The members with initialisers are built before this body runs, so the input and UI systems are
  // already in the world when the camera and the canvas are created.
  CanvasFixture() {
    world.AddSystem<CameraDirector>();
    world.CreateObject("Camera").AddComponent<Camera>();
    SceneObject& canvas = world.CreateObject("Canvas");
    UiCanvas::AddTo(canvas);
    SceneObject& icon = world.CreateObject("Icon", &canvas);
    element = &icon.AddComponent<ScreenRect>();
    // Both anchors are the same point, so sizeDelta is the full size: the image covers x 440 to
    // 640 and y 860 to 1060.
    element->SetLayout({.anchorMin = Vec2(0.5f),
                        .anchorMax = Vec2(0.5f),
                        .pivot = Vec2(0.5f),
                        .anchoredPosition = Vec2(0.0f),
                        .sizeDelta = {200.0f, 200.0f}});
    icon.AddComponent<UiImage>("icon");
  }

  // This must stay the first member: the systems below are created from it, and members are
  // initialised in the order of their declaration.
  platform::testing::TestWorld world;
  std::shared_ptr<ScriptedInputBackend> script = std::make_shared<ScriptedInputBackend>();
  InputSystem& input = world.AddSystem<InputSystem>(script);
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  ScreenRect* element = nullptr;
};

TEST_F(CanvasFixture, OverlayPointLiesOnThePlaneBehindTheElement) {
  // The image's centre gives a ray along +z. With t = dot(point, normal) / dot(ray, normal), this
  // is -10 / -1 = 10, so the 3 and the 1 of the plane's point drop out.
  const Vec3 point = Canvas::GetOverlayToWorldPosition(*element, {3, 1, 10}, {0, 0, -1});
  EXPECT_TRUE(Approximately(point, Vec3(0, 0, 10), 1e-3f));
  // A plane parallel to the ray: t = 0, the camera's own position.
  EXPECT_EQ(Canvas::GetOverlayToWorldPosition(*element, {0, 0, 10}, {1, 0, 0}), Vec3(0));
  // A plane behind the camera is not refused.
  EXPECT_TRUE(Approximately(Canvas::GetOverlayToWorldPosition(*element, {0, 0, -4}, {0, 0, 1}),
                            Vec3(0, 0, -4), 1e-3f));
}

TEST_F(CanvasFixture, WorldPositionIsWhereTheElementsScreenPointMeetsItsOwnPlane) {
  struct Case {
    const char* name;
    Vec3 position;  // x and y are the screen point; z and the yaw place the plane
    float yaw;
    bool meets;
  };
  // A yaw of 90 turns the plane's normal to the x axis, at right angles to the central ray. A
  // plane behind the camera also counts as a miss here, unlike in the overlay conversion above.
  const Case cases[] = {
      {"screen centre, plane ahead", {540, 960, 5}, 0, true},
      {"right edge, plane ahead", {1080, 960, 5}, 0, true},
      {"lower left corner, plane far ahead", {0, 0, 40}, 0, true},
      {"plane turned edge-on to the ray", {540, 960, 5}, 90, false},
      {"plane behind the camera", {540, 960, -5}, 0, false},
  };
  for (const Case& c : cases) {
    SceneObject& marker = world.CreateObject("Marker");
    marker.AddComponent<ScreenRect>();
    marker.transform.SetLocalPosition(c.position);
    marker.transform.SetLocalRotation(RotationFromEuler({0, c.yaw, 0}));
    const Vec3 point = Canvas::GetWorldPosition(*marker.FindComponent<ScreenRect>());
    // A miss gives exactly zero, so it is compared without a tolerance, and the projections below
    // are skipped because they have no meaning for it.
    if (!c.meets) {
      EXPECT_EQ(point, Vec3(0)) << c.name;
      continue;
    }
    // The point lies on the plane when its offset from the marker has no part along the normal.
    // For the first case (0, 0, 5) - (540, 960, 5) = (-540, -960, 0), whose product with (0, 0, 1)
    // is 0.
    EXPECT_NEAR(glm::dot(point - c.position, marker.transform.Forward()), 0.0f, 1e-3f) << c.name;
    // Projecting the point back shows that it also lies on the ray through the marker's pixel.
    // Plane and ray together leave just one possible point.
    const Vec3 screen = Camera::Main(world)->WorldToScreen(point);
    EXPECT_NEAR(screen.x, c.position.x, 0.05f) << c.name;
    EXPECT_NEAR(screen.y, c.position.y, 0.05f) << c.name;
  }
  SceneObject& centre = world.CreateObject("Centre");
  centre.AddComponent<ScreenRect>();
  centre.transform.SetLocalPosition({540, 960, 5});
  EXPECT_TRUE(Approximately(Canvas::GetWorldPosition(*centre.FindComponent<ScreenRect>()),
                            Vec3(0, 0, 5), 1e-4f));
}

TEST_F(CanvasFixture, ScreenPositionAndPointerOverUi) {
  SceneObject& target = world.CreateObject("Target");
  target.transform.SetPosition({0, 0, 5});
  EXPECT_TRUE(Approximately(Vec3(Canvas::GetScreenPosition(target.transform), 0), Vec3(540, 960, 0),
                            1e-2f));
  // The screen centre is inside the image. The single result below is that image; the canvas adds
  // none of its own.
  script->MovePointer({540.0f, 960.0f});
  world.Step();
  EXPECT_TRUE(Canvas::IsOverUI());
  EXPECT_EQ(Canvas::_results->size(), 1u);
  // This is far outside the image's 440 to 640 by 860 to 1060. The event data still holds the
  // queried position after the call, which the last check reads.
  script->MovePointer({10.0f, 10.0f});
  world.Step();
  EXPECT_FALSE(Canvas::IsOverUI());
  EXPECT_EQ(Canvas::_eventDataCurrentPosition->position, Vec2(10.0f, 10.0f));
}

}  // namespace
}  // namespace Korvane::Extentions
