// A box that turns on the spot and floats up and down, moved by two endless tweens; the
// engine's look at a running tween reports how far the turn has got.
#include <cmath>
#include <cstdio>

#include "examples/picture/ExamplePicture.h"
#include "examples/picture/ExampleScene.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

int main(int argc, char** argv) {
  using namespace platform;
  World world;
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  examples::AddCameraAndGround(world);
  SceneObject& box = examples::AddShape(world, "box", MeshKind::Box, {0.0f, 1.0f, 0.0f}, Vec3(1.5f),
                                        {0.95f, 0.55f, 0.1f, 1.0f});

  // One turn every 4 s through every angle; up half a unit and back every 2 s.
  const TweenHandle spin =
      tweens.RotateLocal(box, {0.0f, 360.0f, 0.0f}, RotationPath::FullTurn,
                         {.duration = 4.0f, .ease = Ease::Linear, .loops = kEndless});
  tweens.MoveLocalAxis(box, Axis::Y, 1.5f,
                       {.duration = 1.0f,
                        .ease = Ease::InOutSine,
                        .loops = kEndless,
                        .loopMode = LoopMode::BackAndForth});

  constexpr int kFrames = 30;  // half a second at 60 frames a second
  for (int frame = 0; frame < kFrames; ++frame) {
    world.RunFrame(1.0f / 60.0f);
  }
  const std::optional<TweenView> view = tweens.Inspect(spin);
  if (!view) {
    std::puts("the turn stopped");
    return 1;
  }
  const float turned = view->elapsed / view->duration * 360.0f;
  std::printf("after %d frames the box has turned %.1f of %.0f degrees (a turn takes %.0f s)\n",
              kFrames, turned, view->end.y, view->duration);
  std::printf("it floats at y = %.3f, between 1 and 1.5\n", box.transform.Position().y);
  if (std::abs(turned - 45.0f) > 0.01f || box.transform.Position().y <= 1.0f) {
    return 1;
  }
  const std::filesystem::path picture = examples::PictureFile(argc, argv);
  return picture.empty() || examples::WritePicture(world, picture) ? 0 : 1;
}
