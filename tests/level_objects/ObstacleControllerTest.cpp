/*
 * Runs obstacles of each kind for set times and compares their two parts with the turn or travel
 * worked out from the default ease. The scene only builds the obstacle; its first frame comes with
 * the first RunFor or Step. Tests that sample several times advance by the difference from the
 * world's clock, so the same tweens run on through all the samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level_objects/ObstacleController.h"
#include "platform/math/Math.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {
namespace {

using platform::LogLevel;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

constexpr float kFrame = 1.0f / 50.0f;

// An obstacle with both parts set, each placed away from the origin as a designer might.
struct ObstacleScene {
  platform::testing::TestWorld world{kFrame};
  ObstacleController* controller = nullptr;
  SceneObject* saw = nullptr;
  SceneObject* cylinder = nullptr;

  // Both parts are created even when `withParts` leaves the controller's references unset, so a
  // test can check that an unreferenced part stays as it was.
  explicit ObstacleScene(ObstacleType type, bool withParts = true) {
    world.AddSystem<platform::TweenEngine>();
    platform::World::BuildScope scope(world);
    SceneObject& root = world.CreateObject("Obstacle");
    controller = &root.AddComponent<ObstacleController>();
    controller->Data.Type = type;
    saw = &world.CreateObject("Saw", &root);
    saw->transform.SetLocalPosition({0.4f, 2.0f, 3.0f});
    cylinder = &world.CreateObject("Cylinder", &root);
    cylinder->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    if (withParts) {
      controller->sawTR = *saw;
      controller->cylindirTR = *cylinder;
    }
  }

  // Runs frames until the tweens started at the first frame have run `seconds`.
  void RunFor(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kFrame))); }
};

// The default ease over the part of the loop reached at `seconds`.
float Progress(float seconds, float loopSeconds) {
  // fmod restarts the loop: 2.5 s in a 2 s loop leaves 0.5 s, a quarter of the way. At an exact
  // multiple it gives 0, the start of the next loop, and not 1.
  const float inLoop = std::fmod(seconds, loopSeconds) / loopSeconds;
  return platform::ApplyEase(platform::kDefaultEase, inLoop);
}

void ExpectTurned(const SceneObject& part, Vec3 euler) {
  const Quat expected = platform::RotationFromEuler(euler);
  // q and -q are the same rotation, so the sign of the dot product is dropped. Its size is the
  // cosine of half the angle between the two, which makes 1e-5 allow about half a degree.
  EXPECT_NEAR(std::abs(glm::dot(part.transform.LocalRotation(), expected)), 1.0f, 1e-5f)
      << part.name << " expected at Euler (" << euler.x << ", " << euler.y << ", " << euler.z
      << ")";
}

struct SpinCase {
  std::string name;
  ObstacleType type;
  bool spinsSaw;
  Vec3 fullTurn;
};

class ObstacleSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(ObstacleSpin, ItsPartTurnsOnceEveryTwoSecondsWithoutEnd) {
  const SpinCase& c = GetParam();
  ObstacleScene scene(c.type);
  SceneObject& spinning = c.spinsSaw ? *scene.saw : *scene.cylinder;
  const SceneObject& still = c.spinsSaw ? *scene.cylinder : *scene.saw;
  // The later samples fall in later loops: 2.5 s must match 0.5 s, and 21 s is ten whole turns
  // plus half a loop, which shows that the turning goes on.
  for (const float seconds : {0.5f, 1.0f, 1.5f, 2.5f, 21.0f}) {
    SCOPED_TRACE("at " + std::to_string(seconds) + " s");
    scene.RunFor(static_cast<float>(seconds - scene.world.Time().gameTime));
    ExpectTurned(spinning, c.fullTurn * Progress(seconds, 2.0f));
    ExpectTurned(still, Vec3(0.0f));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObstacleSpin,
    ::testing::Values(SpinCase{"CylinderAboutY", ObstacleType::SYLINDIR, false, {0, 360, 0}},
                      SpinCase{"SawAboutZ", ObstacleType::SAW, true, {0, 0, -360}},
                      SpinCase{"SawLineAboutZ", ObstacleType::SAWLINE, true, {0, 0, -360}}),
    [](const auto& test) { return test.param.name; });

TEST(ObstacleController, SawLineStartsAtLeftWhateverItsDesignedPlace) {
  ObstacleScene scene(ObstacleType::SAWLINE);
  scene.RunFor(kFrame);
  const Vec3 at = scene.saw->transform.LocalPosition();
  // One frame has already moved the saw a little from -1, hence the tolerance of 0.04. The
  // designed 2 and 3 for y and z must be gone entirely.
  EXPECT_NEAR(at.x, -1.0f, 2.0f * kFrame);
  EXPECT_EQ(at.y, 0.0f);
  EXPECT_EQ(at.z, 0.0f);
}

TEST(ObstacleController, SawLineTravelsBetweenMinusOneAndOneThreeSecondsEachWay) {
  ObstacleScene scene(ObstacleType::SAWLINE);
  // An odd number of 3 s legs ends at 1 and an even number at -1: 33 s is 11 legs. The ends are
  // written out because Progress gives 0, not 1, at exactly 3 s.
  const struct {
    float seconds;
    float x;
  } table[] = {
      {1.5f, -1.0f + 2.0f * Progress(1.5f, 3.0f)},
      {3.0f, 1.0f},
      // The way back mirrors the way out in time.
      {4.5f, -1.0f + 2.0f * Progress(1.5f, 3.0f)},
      {6.0f, -1.0f},
      {33.0f, 1.0f},
  };
  for (const auto& row : table) {
    scene.RunFor(static_cast<float>(row.seconds - scene.world.Time().gameTime));
    const Vec3 at = scene.saw->transform.LocalPosition();
    EXPECT_NEAR(at.x, row.x, 1e-3f) << "at " << row.seconds << " s";
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.z, 0.0f);
  }
}

TEST(ObstacleController, TheRunInCountStartsAtZero) {
  ObstacleScene scene(ObstacleType::SAW);
  scene.world.Step();
  EXPECT_EQ(scene.controller->obstacleHit, 0.0f);
}

struct BrokenCase {
  std::string name;
  ObstacleType type;
  std::string warning;
};

class BrokenObstacle : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenObstacle, StandsStillAndWarns) {
  const BrokenCase& c = GetParam();
  ObstacleScene scene(c.type, false);
  scene.RunFor(1.0f);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, c.warning));
  EXPECT_EQ(scene.saw->transform.LocalPosition(), Vec3(0.4f, 2.0f, 3.0f));
  ExpectTurned(*scene.saw, Vec3(0.0f));
  ExpectTurned(*scene.cylinder, Vec3(0.0f));
}

// Both references are unset in each row. Even so, the last row must be reported by its kind number
// and not by a missing part.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenObstacle,
    ::testing::Values(BrokenCase{"CylinderNotSet", ObstacleType::SYLINDIR, "no cylinder to turn"},
                      BrokenCase{"SawNotSet", ObstacleType::SAW, "no saw to turn"},
                      BrokenCase{"SlidingSawNotSet", ObstacleType::SAWLINE, "no saw to slide"},
                      BrokenCase{"KindOutOfRange", static_cast<ObstacleType>(7), "has no kind 7"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane
