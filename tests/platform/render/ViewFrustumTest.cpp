/*
 * Builds a ViewFrustum from a camera's matrices and checks a table of boxes against it. Touching
 * the view is enough to be shown; only a box wholly outside may be left out.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/ViewFrustum.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// A camera at the origin looking along +z (60 degrees up and down, a tall screen, far at 100).
TEST(ViewFrustumTest, LeavesOutOnlyBoxesWhollyOutsideTheView) {
  struct Case {
    const char* name;
    Bounds box;
    bool shows;
  };
  // The road reaches behind the camera and past the far plane, so none of its corners is in view,
  // yet it must show. A test that only looked at corners would drop it.
  const Case cases[] = {
      {"ahead", {{0.0f, 0.0f, 10.0f}, Vec3(1.0f)}, true},
      {"behind", {{0.0f, 0.0f, -10.0f}, Vec3(1.0f)}, false},
      {"holding the camera", {{0.0f, 0.0f, 0.0f}, Vec3(4.0f)}, true},
      {"nearer than the near plane", {{0.0f, 0.0f, 0.1f}, Vec3(0.1f)}, false},
      {"beyond the far plane", {{0.0f, 0.0f, 120.0f}, Vec3(1.0f)}, false},
      {"straddling the far plane", {{0.0f, 0.0f, 100.0f}, Vec3(4.0f)}, true},
      {"far off to the side", {{40.0f, 0.0f, 10.0f}, Vec3(1.0f)}, false},
      {"straddling the side", {{4.0f, 0.0f, 10.0f}, Vec3(4.0f)}, true},
      {"below the bottom edge", {{0.0f, -20.0f, 10.0f}, Vec3(1.0f)}, false},
      {"a long flat road under the view", {{0.0f, -2.0f, 50.0f}, {6.0f, 0.2f, 200.0f}}, true},
  };
  TestWorld world;
  Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
  // Has to be set before the matrices are read, because the frustum is built from them once.
  camera.farClip = 100.0f;
  const ViewFrustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.MayShow(c.box), c.shows) << c.name;
  }
}

}  // namespace
}  // namespace platform
