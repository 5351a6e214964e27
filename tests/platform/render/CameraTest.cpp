/*
 * Checks a camera's conversions between world and screen, its choice as the main camera and its
 * shake. The director holds the screen size, which the camera needs for its aspect and for pixel
 * positions, so the fixture sets it first. The camera is moved, pitched and turned, so a mistake
 * in axes or order does not cancel out.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

constexpr float kPixelTolerance = 1e-2f;

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    director.SetScreenSize({800.0f, 1600.0f});
    SceneObject& object = world.CreateObject("camera");
    object.transform.SetPositionAndRotation({1.0f, 4.0f, -8.0f},
                                            RotationFromEuler({20.0f, 15.0f, 0.0f}));
    camera = &object.AddComponent<Camera>();
  }

  TestWorld world;
  // Built from `world`, so it has to stay declared after it.
  CameraDirector& director = world.AddSystem<CameraDirector>();
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsRoundTripThroughTheScreen) {
  const Vec3 points[] = {
      {0.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 10.0f}, {-5.0f, 2.0f, 30.0f}, {1.0f, 4.0f, 2.0f}};
  for (const Vec3& point : points) {
    // The z of a screen point is its depth in front of the camera, and `ScreenToWorld` needs it to
    // find the way back.
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_TRUE(Approximately(camera->ScreenToWorld(screen), point, 1e-3f)) << point.x;
  }
}

TEST_F(CameraTest, ScreenIsInPixelsFromTheBottomLeft) {
  const Vec3 ahead = camera->ViewPosition() + camera->ViewForward() * 5.0f;
  const Vec3 centre = camera->WorldToScreen(ahead);
  EXPECT_NEAR(centre.x, 400.0f, kPixelTolerance);
  EXPECT_NEAR(centre.y, 800.0f, kPixelTolerance);
  EXPECT_NEAR(centre.z, 5.0f, 1e-4f);
  // Up and right in the camera's own axes land above and to the right of the centre.
  const Quat rotation = camera->ViewRotation();
  EXPECT_GT(camera->WorldToScreen(ahead + rotation * kUp).y, 800.0f);
  EXPECT_GT(camera->WorldToScreen(ahead + rotation * kRight).x, 400.0f);
  // The top edge of the screen is half the vertical field of view above the axis.
  const float edge = 5.0f * std::tan(glm::radians(camera->fieldOfView * 0.5f));
  EXPECT_NEAR(camera->WorldToScreen(ahead + rotation * (kUp * edge)).y, 1600.0f, kPixelTolerance);
}

TEST_F(CameraTest, RayStartsAtTheCameraAndPassesThroughTheScreenPoint) {
  const Vec2 pixels[] = {{0.0f, 0.0f}, {400.0f, 800.0f}, {650.0f, 120.0f}};
  for (const Vec2& pixel : pixels) {
    const Ray ray = camera->RayThroughScreen(pixel);
    EXPECT_TRUE(Approximately(ray.origin, camera->ViewPosition()));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Any distance along the ray should land on the same pixel; 12 is just one of them.
    const Vec3 onScreen = camera->WorldToScreen(ray.PointAt(12.0f));
    EXPECT_NEAR(onScreen.x, pixel.x, kPixelTolerance);
    EXPECT_NEAR(onScreen.y, pixel.y, kPixelTolerance);
  }
}

TEST_F(CameraTest, MatricesProjectLikeTheConversions) {
  const Vec3 point{2.0f, 1.0f, 12.0f};
  const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1.0f);
  const Vec3 screen = camera->WorldToScreen(point);
  // Dividing by w gives -1 to 1 across the screen; adding 1 and multiplying by half the size gives
  // pixels, so 0 becomes 400 across. w itself equals the view depth.
  EXPECT_NEAR((clip.x / clip.w + 1.0f) * 400.0f, screen.x, kPixelTolerance);
  EXPECT_NEAR((clip.y / clip.w + 1.0f) * 800.0f, screen.y, kPixelTolerance);
  EXPECT_NEAR(clip.w, screen.z, 1e-4f);
}

TEST_F(CameraTest, AspectFollowsTheScreenAndBadSizesAreRefused) {
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
  // A zero width and a NaN are both refused: the old size stays and each leaves a warning.
  director.SetScreenSize({0.0f, 100.0f});
  director.SetScreenSize({NAN, 100.0f});
  EXPECT_EQ(director.ScreenSize(), Vec2(800.0f, 1600.0f));
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 2u);
}

TEST_F(CameraTest, MainCameraIsTheOneRunningLongest) {
  Camera& second = world.CreateObject("second").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), camera);
  camera->Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(world), &second);
  // Coming back does not restore the first camera's place: it has now been running for less time
  // than the second.
  camera->Owner().SetActive(true);
  EXPECT_EQ(Camera::Main(world), &second);
}

TEST_F(CameraTest, ShakeMovesTheViewNotTheTransformAndFadesOut) {
  const Quat placed = camera->Owner().transform.Rotation();
  camera->Shake({.seconds = 0.2f, .rotationDegrees = {2.0f, 0.0f, 0.0f}, .frequency = 15.0f});
  world.Step();  // a quarter of a swing in: near the full strength, less what has faded
  // One step is 1/60 s: a quarter of a swing at 15 a second, where the sway peaks, and 1/12 of the
  // 0.2 s, so 2 degrees have faded to about 1.83.
  EXPECT_NEAR(AngleBetween(camera->ViewRotation(), placed), 2.0f * (1.0f - 1.0f / 12.0f), 1e-2f);
  EXPECT_EQ(camera->Owner().transform.Rotation(), placed);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(camera->Shaking().IsShakingAt(world.Time().gameTime));
  // Compared exactly: once the shake is over, no trace of it may remain in the view.
  EXPECT_EQ(camera->ViewRotation(), placed);
}

}  // namespace
}  // namespace platform
