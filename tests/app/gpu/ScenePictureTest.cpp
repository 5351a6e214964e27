/*
 * Draws one small scene offscreen during set-up, reads the pixels back and lets the tests compare
 * colours at chosen places. Points in the world are mapped to pixels through the same camera that
 * drew them. The comparisons are relative, such as darker than or greener than, so they do not
 * depend on exact shades.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/backends/OffscreenBackend.h"
#include "app/gpu/FrameRenderer.h"
#include "app/gpu/Image.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

using platform::Color;
using platform::MeshKind;
using platform::Vec3;

constexpr PixelSize kSize{270, 480};

std::shared_ptr<platform::Material> Colored(Color color) {
  auto material = std::make_shared<platform::Material>();
  material->SetMainColor(color);
  return material;
}

// A small scene drawn offscreen on the software rasterizer: grey ground, a ball floating over it
// with a blob shadow, a box whose second material slot is green over a red first, and the sky
// at the top of a camera looking a little down.
class ScenePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = OffscreenBackend::Open(kSize);
    if (backend == nullptr) {
      // The skip also leaves `SetUp`, so nothing below runs without a context and the test bodies
      // are not entered. `TearDown` still runs, where resetting the empty pointer does no harm.
      GTEST_SKIP() << "no offscreen OpenGL 3.3 here";
    }
    // Made only after the backend has opened, as it needs a current OpenGL context.
    renderer = std::make_unique<FrameRenderer>();
    world.AddSystem<platform::CameraDirector>().SetScreenSize(
        {static_cast<float>(kSize.width), static_cast<float>(kSize.height)});
    platform::SceneObject& eye = world.CreateObject("camera");
    eye.transform.SetPositionAndRotation({0.0f, 4.0f, -10.0f},
                                         platform::RotationFromEuler({12.0f, 0.0f, 0.0f}));
    camera = &eye.AddComponent<platform::Camera>();
    Add("ground", MeshKind::Plane, {0.0f, 0.0f, 10.0f}, {60.0f, 1.0f, 60.0f},
        {Colored({0.6f, 0.6f, 0.6f, 1.0f})});
    platform::SceneObject& ball =
        Add("ball", MeshKind::Sphere, {-2.0f, 1.2f, 0.0f}, Vec3(0.6f), {Colored(Color::White())});
    ball.AddComponent<platform::BlobShadow>(2.0f, 0.6f);
    Add("box", MeshKind::Box, {2.5f, 0.5f, 0.0f}, Vec3(1.0f),
        {Colored(Color::Red()), Colored(Color::Green())});
    // Lets the systems run once on the finished scene before it is drawn; objects added after this
    // line would miss that step.
    world.Step();
    backend->BeginDrawing();
    renderer->Draw(world, backend->DrawableSize());
    picture = Image::ReadFramebuffer(backend->DrawableSize());
  }
  // Members are destroyed in reverse order, which would take the world before the renderer.
  // Resetting here releases the renderer while both the world and the backend still exist.
  void TearDown() override { renderer.reset(); }

  platform::SceneObject& Add(const char* name, MeshKind kind, Vec3 position, Vec3 scale,
                             std::vector<std::shared_ptr<platform::Material>> slots) {
    platform::SceneObject& object = world.CreateObject(name);
    object.transform.SetPosition(position);
    object.transform.SetLocalScale(scale);
    object.AddComponent<platform::MeshRenderer>(kind).SetSharedMaterials(std::move(slots));
    return object;
  }
  // The picture's colour where a world point is seen.
  Color At(Vec3 point) const {
    const Vec3 screen = camera->WorldToScreen(point);
    const int x = static_cast<int>(screen.x);
    // Screen y grows upwards while the picture's rows run from the top, so y 0 becomes row 479 and
    // y 479 becomes row 0.
    const int y = kSize.height - 1 - static_cast<int>(screen.y);
    return AtPixel(x, y);
  }
  Color AtPixel(int x, int y) const {
    // Four bytes per pixel, row by row: pixel (1, 2) starts at (2 * 270 + 1) * 4 = 2164. A point
    // that projects outside the picture can still land on another row's pixel, so pass only points
    // in view.
    const std::size_t i = (static_cast<std::size_t>(y) * kSize.width + x) * 4;
    return {picture.rgba.at(i) / 255.0f, picture.rgba.at(i + 1) / 255.0f,
            picture.rgba.at(i + 2) / 255.0f, 1.0f};
  }
  static float Brightness(Color c) { return c.r + c.g + c.b; }

  std::unique_ptr<OffscreenBackend> backend;
  std::unique_ptr<FrameRenderer> renderer;
  platform::testing::TestWorld world;
  platform::Camera* camera = nullptr;
  Image picture;
};

TEST_F(ScenePictureTest, TheShadowDarkensTheGroundBelowItsObject) {
  // The ground point straight under the ball. The camera's line to it passes the ball's height of
  // 1.2 at z = -3, well in front of the ball at z = 0, so the ground is seen and not the ball.
  const float inShadow = Brightness(At({-2.0f, 0.0f, 0.0f}));
  const float inLight = Brightness(At({0.5f, 0.0f, 0.0f}));
  EXPECT_LT(inShadow, inLight * 0.85f);
}

TEST_F(ScenePictureTest, ALaterMaterialSlotIsDrawnOverTheFirst) {
  // The middle of the box's near face: the box is one unit wide around z = 0 and the camera stands
  // at negative z.
  const Color box = At({2.5f, 0.5f, -0.5f});
  EXPECT_GT(box.g, box.r + 0.2f);
}

TEST_F(ScenePictureTest, TheSkyAboveTheHorizonIsDeeperThanAtIt) {
  const Color top = AtPixel(kSize.width / 2, 0);
  // The camera's background colour serves as the reference for the sky at the horizon.
  const Color horizon = camera->background;
  EXPECT_LT(top.r, horizon.r - 0.05f);
  EXPECT_GT(top.b, top.r);
}

TEST_F(ScenePictureTest, TheFrameIsCounted) {
  EXPECT_EQ(renderer->LastFrame().meshes, 4u);  // ground, ball, and the box's two slots
  // Only a lower bound, so draws beyond the four meshes do not break the test.
  EXPECT_GE(renderer->LastFrame().drawCalls, 4u);
}

}  // namespace
}  // namespace app
