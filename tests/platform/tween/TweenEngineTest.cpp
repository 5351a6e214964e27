/*
 * Steps a world frame by frame and compares what TweenEngine wrote with values worked out by hand
 * from the ease, the loops and the elapsed time. The fixture's frames last a quarter second, so
 * Step(2) is half a second and a one-second linear tween covers a quarter of its way per frame.
 * Creating a tween does not move anything yet; the following steps do. A few tests build their own
 * world, for a different frame length, an engine seed or a world with no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenEngine.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

TEST_F(TweenFixture, MovesFromTheValueAtStartAlongTheEase) {
  node.transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
  tweens.MoveLocal(node, {6.0f, 4.0f, 0.0f}, {.duration = 1.0f, .ease = Ease::Linear});
  // Half a second is half of the way, and halfway from (2, 0, 0) to (6, 4, 0) is (4, 2, 0).
  world.Step(2);
  EXPECT_EQ(node.transform.LocalPosition(), Vec3(4.0f, 2.0f, 0.0f));
  world.Step(2);
  EXPECT_EQ(node.transform.LocalPosition(), Vec3(6.0f, 4.0f, 0.0f));
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
  tweens.MoveLocalAxis(node, Axis::X, 4.0f, {.duration = 1.0f});
  world.Step(2);
  // OutQuad at half time is 1 - 0.5^2 = 0.75, which is 3 of the 4 units; a linear ease would give
  // 2.
  EXPECT_FLOAT_EQ(LocalX(), 3.0f);
}

TEST_F(TweenFixture, EachTransformChannelReachesItsEnd) {
  SceneObject& parent = world.CreateObject("parent");
  // The offset makes world and local positions differ: a Move that wrote its target as a local
  // position would end at world x = 11 instead of 1.
  parent.transform.SetPosition({10.0f, 0.0f, 0.0f});
  node.transform.SetParent(&parent.transform, false);
  // Three tweens share one transform and run at the same time, each on its own channel, so none
  // may disturb what the others write.
  tweens.Move(node, {1.0f, 2.0f, 3.0f}, {.duration = 0.5f});
  tweens.Scale(node, Vec3(2.0f), {.duration = 0.5f});
  tweens.RotateLocal(node, AngleAxis(90.0f, kUp), {.duration = 0.5f});
  world.Step(2);
  EXPECT_TRUE(Approximately(node.transform.Position(), {1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(node.transform.LocalScale(), Vec3(2.0f));
  EXPECT_NEAR(AngleBetween(node.transform.LocalRotation(), AngleAxis(90.0f, kUp)), 0.0f, 1e-2f);

  tweens.MoveAxis(node, Axis::Y, 7.0f, {.duration = 0.5f});
  tweens.MoveLocalAxis(node, Axis::Z, -1.0f, {.duration = 0.5f});
  world.Step(2);
  EXPECT_FLOAT_EQ(node.transform.Position().y, 7.0f);
  EXPECT_FLOAT_EQ(node.transform.LocalPosition().z, -1.0f);
  // The axis tweens changed only y and z, so x must still be where the earlier Move left it.
  EXPECT_FLOAT_EQ(node.transform.Position().x, 1.0f);
}

TEST_F(TweenFixture, LoopsRestartOrGoBackAndForth) {
  struct Case {
    int loops;
    LoopMode mode;
    float at;  // seconds
    float expected;
    bool active;
  };
  // Loops count single legs, not round trips. At 1.25 s the second leg is a quarter done: a
  // restart gives 0.25 * 4 = 1, while the way back gives 4 - 1 = 3. Two back-and-forth legs
  // therefore end at 0 and three end at 4. At 11.25 s eleven legs are over, an odd number, so the
  // twelfth runs backwards and gives 3 again.
  const Case cases[] = {
      {2, LoopMode::Restart, 1.25f, 1.0f, true},
      {2, LoopMode::Restart, 2.0f, 4.0f, false},
      {2, LoopMode::BackAndForth, 1.25f, 3.0f, true},
      {2, LoopMode::BackAndForth, 2.0f, 0.0f, false},
      {3, LoopMode::BackAndForth, 3.0f, 4.0f, false},
      {kEndless, LoopMode::Restart, 10.5f, 2.0f, true},
      {kEndless, LoopMode::BackAndForth, 11.25f, 3.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // A tween starts from the current value, and the previous case left x somewhere else.
    node.transform.SetLocalPosition(Vec3(0.0f));
    const TweenHandle h = tweens.MoveLocalAxis(
        node, Axis::X, 4.0f,
        {.duration = 1.0f, .ease = Ease::Linear, .loops = c.loops, .loopMode = c.mode});
    world.StepSeconds(c.at);
    EXPECT_FLOAT_EQ(LocalX(), c.expected);
    EXPECT_EQ(tweens.IsActive(h), c.active);
    // An endless tween would go on writing x during the next case. For a case that has already
    // finished, the handle is inactive and nothing happens.
    tweens.Kill(h);
  }
}

TEST(TweenWave, EndlessBackAndForthSineIsOneSmoothCosineWave) {
  testing::TestWorld world;  // 1/60 s frames
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& decor = world.CreateObject("decor");
  decor.transform.SetLocalPosition({-8.0f, 0.0f, 40.0f});
  tweens.MoveLocalAxis(decor, Axis::X, -7.0f,
                       {.duration = 1.5f,
                        .ease = Ease::InOutSine,
                        .loops = kEndless,
                        .loopMode = LoopMode::BackAndForth});
  double t = 0.0;
  // 3000 frames are 50 s, more than 16 full waves, so time lost or gained at each turn would add
  // up and leave the tolerance.
  for (int frame = 1; frame <= 3000; ++frame) {
    world.Step();
    t += 1.0 / 60.0;
    // Two legs of 1.5 s make a period of 3 s, and the travel from -8 to -7 makes the factor 0.5.
    // At t = 1.5 the cosine is -1, which puts x at -7, the far end.
    const double expected = -8.0 + 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * t / 3.0));
    ASSERT_NEAR(decor.transform.LocalPosition().x, expected, 2e-3) << "frame " << frame;
  }
  EXPECT_EQ(decor.transform.LocalPosition().z, 40.0f);
}

TEST_F(TweenFixture, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  tweens.MoveLocalAxis(node, Axis::X, 10.0f,
                       {.duration = 1.0f, .delay = 0.5f, .ease = Ease::Linear});
  world.Step(1);
  node.transform.SetLocalPosition({6.0f, 0.0f, 0.0f});
  world.Step(1);  // the delay ends: the start is 6
  EXPECT_FLOAT_EQ(LocalX(), 6.0f);
  world.Step(2);
  // Half of the second from 6 to 10 gives 8. A start read when the tween was created would be 0
  // and give 5 here.
  EXPECT_FLOAT_EQ(LocalX(), 8.0f);
}

TEST_F(TweenFixture, SpeedBasedDurationComesFromTheDistanceAtStart) {
  node.transform.SetLocalPosition({0.0f, 0.0f, 2.0f});
  // With a speed set, the duration of 99 is ignored: 12 - 2 = 10 units at 5 per second take 2 s,
  // so z is 7 after the first second.
  const TweenHandle move = tweens.MoveLocalAxis(
      node, Axis::Z, 12.0f, {.duration = 99.0f, .speed = 5.0f, .ease = Ease::Linear});
  world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(node.transform.LocalPosition().z, 7.0f);
  world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(node.transform.LocalPosition().z, 12.0f);
  EXPECT_FALSE(tweens.IsActive(move));

  SceneObject& group = world.CreateObject("group");
  // For a rotation the speed is in degrees per second: 45 / 15 = 3 s, so 1.5 s is half the turn,
  // 22.5 degrees.
  const TweenHandle turn = tweens.RotateLocal(group, {0.0f, 0.0f, 45.0f}, RotationPath::Shortest,
                                              {.speed = 15.0f, .ease = Ease::Linear});
  world.StepSeconds(1.5f);
  EXPECT_NEAR(group.transform.LocalEuler().z, 22.5f, 1e-2f);
  // The total is 3.25 s, one frame more than the 3 s needed, so rounding in the measured angle
  // can't leave the tween unfinished.
  world.StepSeconds(1.75f);
  EXPECT_NEAR(group.transform.LocalEuler().z, 45.0f, 1e-2f);
  EXPECT_FALSE(tweens.IsActive(turn));
}

TEST_F(TweenFixture, RelativeAndFromValues) {
  node.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
  // A relative end is added to the start: 1 + 2 = 3.
  tweens.MoveLocalAxis(node, Axis::X, 2.0f, {.duration = 0.5f, .relative = true});
  world.Step(2);
  EXPECT_FLOAT_EQ(LocalX(), 3.0f);
  // The given value becomes the start and the current value, 3, becomes the end. A quarter of the
  // way is -5 + 8 / 4 = -3.
  tweens.MoveLocalAxis(node, Axis::X, -5.0f,
                       {.duration = 1.0f, .ease = Ease::Linear, .startsAtValue = true});
  world.Step(1);
  EXPECT_FLOAT_EQ(LocalX(), -3.0f);
  world.Step(3);
  EXPECT_FLOAT_EQ(LocalX(), 3.0f);
}

TEST_F(TweenFixture, FullTurnPassesEveryAngleAndShortestTakesTheShortWay) {
  SceneObject& spinner = world.CreateObject("spinner");
  // As a rotation, 360 degrees equals the start, so the shortest path would not move at all.
  // FullTurn has to follow the angle itself, passing 180 at half time and 270 at three quarters.
  tweens.RotateLocal(spinner, {0.0f, 360.0f, 0.0f}, RotationPath::FullTurn,
                     {.duration = 2.0f, .ease = Ease::Linear, .loops = kEndless});
  // The short way to 270 is -90 degrees, so half time is at -45.
  tweens.RotateLocal(node, {0.0f, 270.0f, 0.0f}, RotationPath::Shortest,
                     {.duration = 2.0f, .ease = Ease::Linear});
  world.StepSeconds(1.0f);
  EXPECT_NEAR(AngleBetween(spinner.transform.LocalRotation(), AngleAxis(180.0f, kUp)), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(node.transform.LocalRotation(), AngleAxis(-45.0f, kUp)), 0.0f, 1e-2f);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(AngleBetween(spinner.transform.LocalRotation(), AngleAxis(270.0f, kUp)), 0.0f, 1e-2f);
}

TEST_F(TweenFixture, PunchesSwingAndEndExactlyWhereTheyStarted) {
  node.transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
  node.transform.SetLocalScale(Vec3(1.1f));
  node.transform.SetLocalEuler({0.0f, 180.0f, 0.0f});
  const Vec3 position = node.transform.LocalPosition();
  const Vec3 scale = node.transform.LocalScale();
  const Quat rotation = node.transform.LocalRotation();
  const PunchDef punch{.amount = Vec3(0.15f), .vibrato = 10, .elasticity = 1.0f};
  tweens.PunchLocalPosition(node, punch, {.duration = 0.2f});
  tweens.PunchScale(node, punch, {.duration = 0.2f});
  tweens.PunchLocalRotation(node, {.amount = {20.0f, 0.0f, 0.0f}}, {.duration = 0.2f});

  // Without this flag, punches that never did anything would pass the checks below.
  bool moved = false;
  // 24 frames of 0.01 s are 0.24 s, past the 0.2 s duration with a margin for rounding in the
  // summed frame times.
  for (int i = 0; i < 24; ++i) {
    world.RunFrame(0.01f);
    moved = moved || node.transform.LocalScale() != scale;
  }
  EXPECT_TRUE(moved);
  // Compared exactly, because a punch that ended merely close to its start would let an object
  // drift a little with each repeat.
  EXPECT_EQ(node.transform.LocalPosition(), position);
  EXPECT_EQ(node.transform.LocalScale(), scale);
  EXPECT_NEAR(AngleBetween(node.transform.LocalRotation(), rotation), 0.0f, 1e-3f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, ShakesRepeatForASeedAndEndAtTheStart) {
  SceneObject& other = world.CreateObject("other");
  const ShakeDef shake{.strength = {1.75f, 0.0f, 0.0f}, .vibrato = 3, .seed = 42};
  tweens.ShakeLocalRotation(node, shake, {.duration = 1.0f, .ease = Ease::Linear});
  tweens.ShakeLocalRotation(other, shake, {.duration = 1.0f, .ease = Ease::Linear});
  world.Step(1);
  const Quat shaken = node.transform.LocalRotation();
  EXPECT_GT(AngleBetween(shaken, kIdentityRotation), 0.5f);
  // Same seed, settings and frames, so the two rotations must be equal to the last bit, not just
  // close.
  EXPECT_EQ(shaken, other.transform.LocalRotation());
  EXPECT_EQ(shaken.y, 0.0f);  // about x only: the other axes have no strength
  EXPECT_EQ(shaken.z, 0.0f);
  world.Step(3);
  EXPECT_EQ(node.transform.LocalRotation(), kIdentityRotation);
}

TEST(TweenSeeds, ShakesWithoutASeedRepeatFromRunToRunButDifferFromEachOther) {
  // Each run builds a new world, so only the engine seed can make two runs differ.
  const auto run = [](std::uint32_t engineSeed) {
    testing::TestWorld world(0.1f);
    TweenEngine& tweens = world.AddSystem<TweenEngine>(engineSeed);
    SceneObject& a = world.CreateObject("a");
    SceneObject& b = world.CreateObject("b");
    // The shake definition is left at its defaults and names no seed, so the variation has to come
    // from the engine.
    tweens.ShakeLocalPosition(a, {}, {.duration = 1.0f});
    tweens.ShakeLocalPosition(b, {}, {.duration = 1.0f});
    world.Step(3);
    return std::vector<Vec3>{a.transform.LocalPosition(), b.transform.LocalPosition()};
  };
  const std::vector<Vec3> first = run(1);
  EXPECT_EQ(first, run(1));
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first, run(2));
}

TEST_F(TweenFixture, JumpArcsToItsEndPoint) {
  node.transform.SetPosition({2.0f, 1.0f, 5.0f});
  tweens.Jump(node, {.end = {2.0f, 0.0f, 6.5f}, .height = 1.35f},
              {.duration = 1.0f, .ease = Ease::Linear});
  world.Step(2);
  // Halfway, the straight line is at y = 0.5 and z = 5.75, and the arc adds its full height of
  // 1.35 on top.
  EXPECT_TRUE(Approximately(node.transform.Position(), {2.0f, 0.5f + 1.35f, 5.75f}));
  world.Step(2);
  EXPECT_EQ(node.transform.Position(), Vec3(2.0f, 0.0f, 6.5f));
}

// A component with a value that only a getter and setter reach.
class Gauge : public Component {
 public:
  float fill = 0.0f;
  Color tint = Color::White();
};

TEST_F(TweenFixture, AccessorTweensDriveAnyValue) {
  // The component is the tween's target, while the lambdas are the only way the engine reaches the
  // values.
  Gauge& gauge = node.AddComponent<Gauge>();
  tweens.AnimateFloat(
      gauge, [&gauge] { return gauge.fill; }, [&gauge](float v) { gauge.fill = v; }, 0.5f,
      {.duration = 0.5f, .ease = Ease::Linear});
  tweens.AnimateColor(
      gauge, [&gauge] { return gauge.tint; }, [&gauge](Color c) { gauge.tint = c; },
      Color{0.0f, 1.0f, 0.0f, 0.0f}, {.duration = 0.5f, .ease = Ease::Linear});
  world.Step(1);
  EXPECT_FLOAT_EQ(gauge.fill, 0.25f);
  // All four channels blend, alpha included: from white, three of them go from 1 to 0 and stand at
  // 0.5, and green stays at 1.
  EXPECT_EQ(gauge.tint, (Color{0.5f, 1.0f, 0.5f, 0.5f}));
  world.Step(1);
  EXPECT_FLOAT_EQ(gauge.fill, 0.5f);
  EXPECT_EQ(gauge.tint, (Color{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(TweenFixture, UnscaledTweensKeepMovingWhileTheGameIsPaused) {
  SceneObject& menu = world.CreateObject("menu");
  tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 1.0f, .ease = Ease::Linear});
  tweens.MoveLocalAxis(menu, Axis::X, 1.0f,
                       {.duration = 1.0f, .ease = Ease::Linear, .unscaledTime = true});
  world.Time().timeScale = 0.0f;
  // The frames still last a quarter second in unscaled time, so the menu gets half of its
  // one-second move while the node gets none.
  world.Step(2);
  EXPECT_EQ(LocalX(), 0.0f);
  EXPECT_FLOAT_EQ(menu.transform.LocalPosition().x, 0.5f);
}

TEST_F(TweenFixture, UpdateAndCompletionCallbacksRunInOrder) {
  std::vector<float> seen;
  int completions = 0;
  tweens.MoveLocalAxis(node, Axis::X, 1.0f,
                       {.duration = 0.5f,
                        .ease = Ease::Linear,
                        .onUpdate = [&] { seen.push_back(LocalX()); },
                        .onComplete = [&] { ++completions; }});
  world.Step(4);
  // The callback runs after the value is written, since it sees 0.5 first and not 0. The tween is
  // over after two frames, so the other two steps add no entries.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, BadNumbersFallBackToSafeValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  int completions = 0;
  // NaN times, a negative delay and a loop count of 0 must still give a tween that plays once and
  // is done within the first frame.
  tweens.MoveLocalAxis(
      node, Axis::X, 3.0f,
      {.duration = nan, .speed = nan, .delay = -1.0f, .loops = 0, .onComplete = [&] {
         ++completions;
       }});
  world.Step(1);
  EXPECT_EQ(LocalX(), 3.0f);
  EXPECT_EQ(completions, 1);

  const TweenHandle many = tweens.MoveLocalAxis(
      node, Axis::Y, 1.0f,
      {.duration = 0.5f, .ease = Ease::Linear, .loops = std::numeric_limits<int>::max()});
  // 1.25 s is two and a half legs of 0.5 s, so y is at 0.5. The huge count must behave as a very
  // long run, without overflowing into a finished one.
  world.Step(5);
  EXPECT_FLOAT_EQ(node.transform.LocalPosition().y, 0.5f);
  EXPECT_TRUE(tweens.IsActive(many));
}

TEST_F(TweenFixture, SceneLoadEndsEveryTween) {
  world.Scenes().Add("only", [](World& w) { w.CreateObject("fresh"); });
  const TweenHandle h = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 5.0f});
  world.LoadSceneNow(0);
  EXPECT_FALSE(tweens.IsActive(h));
  // The engine belongs to the world and not to the scene, so it outlives the load and has to drop
  // its tweens itself.
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, OfTwoTweensOnOneValueTheLaterStartedWinsWhateverSlotsTheyReuse) {
  const auto slow = [] { return TweenDef{.duration = 4.0f, .ease = Ease::Linear}; };
  SceneObject& other = world.CreateObject("other");
  const TweenHandle lowSlot = tweens.MoveLocalAxis(other, Axis::Y, 1.0f, slow());
  tweens.MoveLocalAxis(node, Axis::X, 8.0f, slow());  // the earlier tween, in a higher slot
  tweens.Kill(lowSlot);
  world.Step();                                        // frees the low slot
  tweens.MoveLocalAxis(node, Axis::X, -8.0f, slow());  // the later tween reuses it
  world.Step(3);
  // Negative x shows that the later tween wrote last. Updating in slot order would let the earlier
  // tween, in the higher slot, have the last word with a positive x.
  EXPECT_LT(LocalX(), 0.0f);
}

TEST_F(TweenFixture, OfFindsTheRegisteredEngine) {
  EXPECT_EQ(&TweenEngine::Of(world), &tweens);
}

TEST(TweenEngineTest, AskingAWorldWithoutAnEngineThrows) {
  // The fixture's world already has an engine, so a plain World is needed here.
  World bare;
  EXPECT_THROW(TweenEngine::Of(bare), std::logic_error);
}

}  // namespace
}  // namespace platform
