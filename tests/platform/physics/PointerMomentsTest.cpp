/*
 * Moves a scripted pointer over two boxes and checks the order of enter, over, press, drag,
 * release, click and exit moments. Each call of Frame sets the pointer, runs one step and returns
 * only what that step delivered. The pointer keeps its last sample, so whether the button was down
 * before is decided by the previous frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/PointerRaySource.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// A pointer driven by the test: a ray from above straight down at a point of the ground.
class ScriptedPointer : public PointerRaySource {
 public:
  PointerSample Sample() const override { return sample; }
  // The boxes cover x from -2.5 to -1.5 and from 1.5 to 2.5, so -2 and -1.8 hit Left, 2 hits Right
  // and 0 hits neither.
  void At(float x, bool pressed) {
    sample = {.present = true,
              .ray = {.origin = {x, 10, 0}, .direction = {0, -1, 0}},
              .pressed = pressed};
  }
  void Gone() { sample = {}; }

  PointerSample sample;
};

struct PointerScene : PhysicsScene {
  // The test shares the pointer with the world so that it can move it later. Right is a trigger,
  // which shows that the pointer finds triggers as well as solids.
  PointerScene() : pointer(std::make_shared<ScriptedPointer>()) {
    world.SetService<PointerRaySource>(pointer);
    Box("Left", {-2, 0, 0}, Vec3(1), false);
    Box("Right", {2, 0, 0}, Vec3(1), true);
  }

  // Moves the pointer, runs one frame and returns what that frame delivered.
  std::vector<std::string> Frame(float x, bool pressed) {
    pointer->At(x, pressed);
    journal.clear();
    world.Step(1);
    // Strips the step numbers in the journal itself. LinesOf would then cut off the object's name,
    // so clear the journal before using it after Frame.
    for (std::string& line : journal) {
      line = line.substr(line.find(' ') + 1);
    }
    return journal;
  }

  std::shared_ptr<ScriptedPointer> pointer;
};

TEST(PointerMoments, HoverPressDragAndClickOnOneCollider) {
  PointerScene scene;
  EXPECT_THAT(scene.Frame(-2, false), ElementsAre("Left enter", "Left over"));
  EXPECT_THAT(scene.Frame(-2, false), ElementsAre("Left over"));
  EXPECT_THAT(scene.Frame(-2, true), ElementsAre("Left over", "Left press"));
  EXPECT_THAT(scene.Frame(-1.8f, true), ElementsAre("Left over", "Left drag"));
  EXPECT_THAT(scene.Frame(-1.8f, false), ElementsAre("Left over", "Left release", "Left click"));
  EXPECT_THAT(scene.Frame(0, false), ElementsAre("Left exit"));
  EXPECT_THAT(scene.Frame(0, false), ElementsAre());
}

// The press belongs to Left until release: it is still dragged while the pointer is over nothing
// or over Right, and the release goes to it without a click.
TEST(PointerMoments, DragFollowsThePressedColliderAndReleaseElsewhereIsNoClick) {
  PointerScene scene;
  scene.Frame(-2, true);
  EXPECT_THAT(scene.Frame(0, true), ElementsAre("Left exit", "Left drag"));
  EXPECT_THAT(scene.Frame(2, true), ElementsAre("Right enter", "Right over", "Left drag"));
  EXPECT_THAT(scene.Frame(2, false), ElementsAre("Right over", "Left release"));
}

TEST(PointerMoments, PointerLeavingTheScreenExitsAndReleases) {
  PointerScene scene;
  scene.Frame(2, true);
  scene.pointer->Gone();
  scene.journal.clear();
  scene.world.Step(1);
  EXPECT_EQ(scene.LinesOf("Right"), (std::vector<std::string>{"Right exit", "Right release"}));
}

// The button is still down when Left goes. Neither the held frame nor the release brings an exit,
// drag or release.
TEST(PointerMoments, DestroyedPressedColliderGetsNothingMore) {
  PointerScene scene;
  scene.Frame(-2, true);
  scene.world.DestroyNow(*scene.world.FindObject("Left"));
  EXPECT_THAT(scene.Frame(-2, true), ElementsAre());
  EXPECT_THAT(scene.Frame(-2, false), ElementsAre());
}

TEST(PointerMoments, PointerLayersLimitWhatItSees) {
  PointerScene scene;
  scene.world.FindObject("Left")->SetLayer(2);
  scene.physics.SetPointerLayers(~LayerBit(2));
  EXPECT_THAT(scene.Frame(-2, true), ElementsAre());
}

}  // namespace
}  // namespace platform::testing
