/*
 * Checks how the runner enters, steers through and leaves a wide tunnel. Each test builds a
 * CircleScene, whose constructor starts the run, then enters the state either by a contact or
 * directly through Enter, steps the world and reads back the runner, pivot, weapon and cameras. An
 * exit counts only once the state has lasted two seconds, which is why tests that leave the tunnel
 * step 2.1 or 2.5 seconds first. Contacts and their ends are handed over by hand, so nothing but
 * the test decides when the runner enters or leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "combat/StackElement.h"
#include "level_objects/WideTunnel.h"
#include "player/SteeringDrag.h"
#include "run_states/CircularMovement.h"
#include "tests/run_states/RunFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;
using platform::Vec3;
using testing::RunScene;

constexpr float kPivotHeight = 3.0f;
// Degrees turned by a drag of 60 reference pixels.
constexpr float kSensivity = 20.0f;

// An angle read back from a rotation, in -180 .. 180.
float Signed(float degrees) {
  // A tiny turn the other way reads as 359.9; here it becomes -0.1, so it can be compared with 0.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// The runner running, a level parent holding a wide tunnel 1 ahead (its pivot 3 up, its
// trigger, its hidden finish gate) and a floor of tunnel wall under it all.
struct CircleScene : RunScene {
  SceneObject* level = nullptr;
  SceneObject* tunnelObject = nullptr;
  WideTunnel* tunnel = nullptr;
  SceneObject* pivot = nullptr;
  SceneObject* gate = nullptr;
  platform::TemplateRef tunnelShot;
  platform::TemplateRef circleShot;

  explicit CircleScene(float frameTime = 1.0f / 60.0f) : RunScene(frameTime) {
    tunnelShot = Shot("TunnelShot");
    circleShot = Shot("CircleShot");
    {
      platform::World::BuildScope scope(world);
      level = &world.CreateObject("Level");
      tunnelObject = &Piece("WideTunnel", "Tunnel", level);
      tunnelObject->transform.SetPosition({0.0f, 0.0f, 1.0f});
      // Its contacts come by hand only.
      tunnelObject->FindComponent<platform::BoxCollider>()->SetEnabled(false);
      tunnel = &tunnelObject->AddComponent<WideTunnel>();
      pivot = &world.CreateObject("Pivot", tunnelObject);
      pivot->transform.SetLocalPosition({0.0f, kPivotHeight, 0.0f});
      tunnel->pivot = *pivot;
      gate = &world.CreateObject("Gate", tunnelObject);
      // Starts hidden, so that the tests can see entry show it and exit hide it again.
      gate->SetActive(false);
      tunnel->finishGate = *gate;
      SceneObject& floor = world.CreateObject("Floor");
      // Must be the layer in the player's layerMask below, or the ground ray finds no wall.
      floor.SetLayer(10);
      // Half the box's height of 1 below zero, which puts its top at exactly 0.
      floor.transform.SetPosition({0.0f, -0.5f, 0.0f});
      floor.AddComponent<platform::BoxCollider>(
          platform::BoxCollider::Def{.size = {20.0f, 1.0f, 200.0f}});
    }
    player->levelParent = *level;
    player->layerMask = platform::LayerBit(10);
    player->circularMoveSensivity = kSensivity;
    player->tunnelProjectile = tunnelShot;
    player->runnerCircleProjectile = circleShot;
    // Last, so the run starts with the level, the mask and both shots already in place.
    StartRun();
  }

  static platform::TemplateRef Shot(const char* name) {
    // The builder keeps the bare pointer, so the name must outlive the template; both callers pass
    // string literals.
    return platform::MakeTemplate(name, [name](platform::World& w) -> SceneObject& {
      SceneObject& shot = w.CreateObject(name);
      auto& body = shot.AddComponent<platform::RigidBody>(
          platform::RigidBody::Def{.kinematic = true, .gravity = false});
      shot.AddComponent<ProjectileController>().projectileRB = body;
      return shot;
    });
  }

  // Move's hand-over, as a wide tunnel's contact makes it.
  void Enter() {
    player->ChangeState(std::make_shared<CircularMovement>(*player, *pivot, *tunnel));
  }
  // Valid only while CircularMovement is the current state: in another state the cast gives null,
  // which is dereferenced here.
  CircularMovement& State() const {
    return *std::dynamic_pointer_cast<CircularMovement>(player->currentState);
  }
  // A drag turning the pivot by `degrees` in one frame: its pixels of the HUD's reference
  // width, on the fixture's half-width screen.
  void Turn(float degrees) {
    platform::Finger finger;
    // The steering sum turned round: 30 degrees need 30 / 20 × 60 = 90 reference pixels, which are
    // 45 on a 540-wide screen.
    const float referencePixels = degrees / (kSteeringFrameTime * kSensivity);
    finger.screenDelta.x = referencePixels * kScreen.x / 1080.0f;
    // Goes straight to the state's handler, so no input service or world step is involved.
    State().HandleFingerTap(finger);
  }
  // Within 0 .. 240 the reading is the angle; far above it, a turn just below 0.
  float PivotAngle() const {
    const float z = pivot->transform.LocalEuler().z;
    // 359 becomes -1, so a turn slipping below 0 fails a comparison with 0 by its true small
    // amount. The cut at 300 leaves the whole permitted range untouched.
    return z > 300.0f ? z - 360.0f : z;
  }
};

TEST(CircularMovement, MoveHandsAWideTunnelContactOverBeforeAnyOtherRule) {
  CircleScene scene;
  // Also the finish trigger, which would otherwise switch the camera.
  scene.tunnelObject->tag = "Finish";
  // Goes through the trigger handler instead of Enter, because the order of Move's own rules is
  // what is tested.
  scene.Touch(*scene.tunnelObject);
  EXPECT_EQ(scene.player->StateName(), "CircularMovement");
  EXPECT_EQ(scene.State().targetParentPivotTR.Get(), scene.pivot);
  EXPECT_EQ(scene.State().wideTunnel.Get(), scene.tunnel);
  EXPECT_FALSE(scene.finishCamera->IsActiveSelf());
}

TEST(CircularMovement, EntryHangsTheRunnerOnThePivotWithTheTunnelShot) {
  CircleScene scene;
  // The power text shows one more than the power, so 2 is expected as "3" below.
  scene.player->power = 2.0f;
  // Not zero, so that the reset on entry can be seen.
  scene.player->wideTunnelXp = 4.0f;
  // Off centre, so that the slide to x 0 has a distance to cover.
  scene.Runner().transform.SetLocalPosition({1.5f, 0.0f, 0.0f});
  // Taken after the run has started, so earlier plays are not counted as the entry's.
  const int rigid = scene.Played(RunScene::kRigid);
  scene.Enter();
  PlayerControllerSM& player = *scene.player;
  EXPECT_EQ(player.StateName(), "CircularMovement");
  EXPECT_EQ(scene.Played(RunScene::kRigid), rigid + 1);
  EXPECT_FLOAT_EQ(player.wideTunnelXp, 0.0f);
  EXPECT_EQ(player.wildTunnel.Get(), scene.tunnel);
  EXPECT_EQ(scene.weapon->projectile, scene.tunnelShot);
  EXPECT_FLOAT_EQ(player.moveSpeed, 1.5f);
  EXPECT_FLOAT_EQ(player.offset, -0.45f);
  EXPECT_EQ(player.weaponPower->text, "3");
  EXPECT_TRUE(scene.tunnelCamera->IsActiveSelf());
  EXPECT_FALSE(scene.runCamera->IsActiveSelf());
  EXPECT_EQ(scene.Runner().Parent(), scene.pivot);
  EXPECT_TRUE(scene.gate->IsActiveSelf());
  // The sideways slide takes time: the position is read after it, not straight after the entry.
  scene.world.StepSeconds(0.2f);
  EXPECT_NEAR(scene.Runner().transform.LocalPosition().x, 0.0f, 1e-4f);
}

TEST(CircularMovement, TheGroundRayHoldsTheRunnerBelowThePivot) {
  CircleScene scene;
  scene.Enter();
  scene.world.Step();
  // The pivot rose with the tunnel to 3.83; the floor's top is at 0.
  const float h = -(kPivotHeight + 0.83f);
  // The height below the pivot is divided by 2.4 and the offset of -0.45 added: -3.83 / 2.4 - 0.45
  // is about -2.05.
  EXPECT_NEAR(scene.Runner().transform.LocalPosition().y, h / 2.4f - 0.45f, 1e-4f);
  // With no wall below, the height stays as it was.
  scene.player->layerMask = 0;
  // Well away from the -2.05 of before, so a ray that still hit would visibly move the runner.
  scene.Runner().transform.SetLocalPosition({0.0f, -1.0f, 0.0f});
  scene.world.Step();
  EXPECT_FLOAT_EQ(scene.Runner().transform.LocalPosition().y, -1.0f);
}

TEST(CircularMovement, ThePivotTravelsAlongItsAxisAtMoveSpeed) {
  CircleScene scene;
  scene.Enter();
  const float start = scene.pivot->transform.Position().z;
  // 60 frames of a sixtieth are one second, so the pivot covers its speed of 1.5 once.
  scene.world.Step(60);
  EXPECT_NEAR(scene.pivot->transform.Position().z - start, 1.5f, 1e-3f);
  // The state's own clock, by which the two seconds before an exit are measured.
  EXPECT_NEAR(scene.State().exitTime, 1.0f, 1e-4f);
}

// A pivot angle, the drag applied to it in a single frame, and the angle it must end at, all in
// degrees.
struct TurnCase {
  std::string name;
  float start;
  float turn;
  float angle;
};

class CircularSteering : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CircularSteering, KeepsThePivotWithin0To240Degrees) {
  const TurnCase& c = GetParam();
  CircleScene scene;
  scene.Enter();
  scene.pivot->transform.SetLocalEuler({0.0f, 0.0f, c.start});
  scene.Turn(c.turn);
  EXPECT_NEAR(scene.PivotAngle(), c.angle, 1e-3f);
}

// The sums pass the limits: 235 + 10 = 245 is held at 240, and 3 - 10 = -7 at 0. At 0 a turn of -5
// could also be read as 355, and clamping that reading would throw the runner across to 240; the
// last two cases pin down that it stays at 0 yet can still turn upwards.
INSTANTIATE_TEST_SUITE_P(Cases, CircularSteering,
                         ::testing::Values(TurnCase{"Within", 120.0f, 30.0f, 150.0f},
                                           TurnCase{"StopsAt240", 235.0f, 10.0f, 240.0f},
                                           TurnCase{"StopsAt0", 3.0f, -10.0f, 0.0f},
                                           TurnCase{"AtZeroItDoesNotWrap", 0.0f, -5.0f, 0.0f},
                                           TurnCase{"AtZeroItTurnsUp", 0.0f, 5.0f, 5.0f}),
                         [](const auto& test) { return test.param.name; });

TEST(CircularMovement, DragsTurnThePivotOnlyWhileTheStateIsCurrent) {
  CircleScene scene;
  scene.Enter();
  scene.pivot->transform.SetLocalEuler({0.0f, 0.0f, 120.0f});
  const platform::Vec2 from{300.0f, 400.0f};
  scene.input->PressFinger(1, from);
  // The press has a frame to itself, so the next one sees a movement of 15 pixels and nothing
  // else.
  scene.world.Step();
  // 15 pixels of a 540-wide screen are 30 of the reference width: 30 / 60 × 20 degrees.
  scene.input->MoveFinger(1, from + platform::Vec2{15.0f, 0.0f});
  scene.world.Step();
  EXPECT_NEAR(scene.PivotAngle(), 130.0f, 1e-3f);
  // The finger stays down but still, so the time needed for the exit passes without turning the
  // pivot.
  scene.world.StepSeconds(2.1f);
  scene.Leave(*scene.tunnelObject);
  // Another 15 pixels, which would make 140 degrees if the state left behind were still listening.
  scene.input->MoveFinger(1, from + platform::Vec2{30.0f, 0.0f});
  scene.world.Step();
  EXPECT_NEAR(scene.PivotAngle(), 130.0f, 1e-3f);
}

// One pairing of frame rate and screen width; the expected turn is the same for all of them.
struct CircleDragCase {
  std::string name;
  float framesPerSecond;
  float screenWidth;
};

class CircleFingerDistance : public ::testing::TestWithParam<CircleDragCase> {};

// A finger crossing a twentieth of the screen's width in a fifteenth of a second turns the
// pivot by 54 reference pixels / 60 × 20 = 18 degrees, whatever the frame rate and screen.
TEST_P(CircleFingerDistance, TurnsThePivotTheSameAtAnyFrameRateAndScreenWidth) {
  const CircleDragCase& c = GetParam();
  // The fixture steps at the case's frame rate, so the same finger path is cut into more or fewer
  // frames.
  CircleScene scene(1.0f / c.framesPerSecond);
  scene.world.FindService<platform::UiSystem>()->SetScreenSize(
      {c.screenWidth, c.screenWidth * 16.0f / 9.0f});
  scene.Enter();
  scene.pivot->transform.SetLocalEuler({0.0f, 0.0f, 120.0f});
  // A fifteenth of a second in whole frames: 2 at 30 per second, 4 at 60, 6 at 90 and 8 at 120.
  const int frames = static_cast<int>(std::lround(c.framesPerSecond / 15.0f));
  platform::Vec2 finger{100.0f, 400.0f};
  scene.input->PressFinger(1, finger);
  scene.world.Step();
  for (int i = 0; i < frames; ++i) {
    // At 30 frames on a width of 540, the 27 pixels are split into two moves of 13.5. Scaled to
    // the reference width they add up to 54, as they do in every other case.
    finger.x += c.screenWidth / 20.0f / static_cast<float>(frames);
    scene.input->MoveFinger(1, finger);
    scene.world.Step();
  }
  // 120 + 18. The turns of several frames are summed, so the tolerance is wider than for a single
  // turn.
  EXPECT_NEAR(scene.PivotAngle(), 138.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameRatesAndScreens, CircleFingerDistance,
    ::testing::Values(CircleDragCase{"At30OnHalfWidth", 30.0f, 540.0f},
                      CircleDragCase{"At60OnTheReferenceWidth", 60.0f, 1080.0f},
                      CircleDragCase{"At90OnHalfWidth", 90.0f, 540.0f},
                      CircleDragCase{"At120OnTheReferenceWidth", 120.0f, 1080.0f}),
    [](const auto& test) { return test.param.name; });

// A level piece at some distance from the runner, the tunnel's segment count, and what entry must
// do to the piece: whether it loses its parent, and how far it moves in z.
struct PushCase {
  std::string name;
  float ahead;  // of the runner, in z
  int totalNumber;
  bool detached;
  float moved;
};

class LevelAhead : public ::testing::TestWithParam<PushCase> {};

TEST_P(LevelAhead, IsPushedOnOrLeftBehind) {
  const PushCase& c = GetParam();
  CircleScene scene;
  scene.tunnel->totalNumber = c.totalNumber;
  // Read before the entry, as the runner is moved under the travelling pivot afterwards.
  const float runnerZ = scene.Runner().transform.Position().z;
  SceneObject& piece = scene.world.CreateObject("Piece", scene.level);
  piece.transform.SetPosition({0.0f, 0.0f, runnerZ + c.ahead});
  scene.Enter();
  // Time enough for a pushed piece to arrive; one left behind must not have moved in it either.
  scene.world.StepSeconds(1.0f);
  EXPECT_EQ(piece.Parent() == nullptr, c.detached);
  EXPECT_NEAR(piece.transform.Position().z - (runnerZ + c.ahead), c.moved, 1e-4f);
}

// 4.9 and 5.1 sit on either side of the limit at 5. Beyond it a piece stays with the level and is
// pushed 2.5 for each segment: 2 × 2.5 = 5. With no segments the push is 0, but the piece still
// keeps its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelAhead,
    ::testing::Values(PushCase{"JustAheadIsPushedBy2_5PerSegment", 5.1f, 2, false, 5.0f},
                      PushCase{"JustShortIsLeftWhereItIs", 4.9f, 2, true, 0.0f},
                      PushCase{"BehindIsLeftWhereItIs", -3.0f, 2, true, 0.0f},
                      PushCase{"NoSegmentsMoveNothing", 5.1f, 0, false, 0.0f}),
    [](const auto& test) { return test.param.name; });

TEST(CircularMovement, EveryNearObjectIsDetachedNoneSkipped) {
  CircleScene scene;
  std::vector<SceneObject*> near;
  // Several neighbours are needed: detaching a child shortens the parent's list, so a loop that
  // went on by index would pass over every second one.
  for (int i = 0; i < 4; ++i) {
    near.push_back(&scene.world.CreateObject("Near", scene.level));
  }
  SceneObject& hidden = scene.world.CreateObject("Hidden", scene.level);
  // Inactive children are not detached, so this one must still be under the level afterwards.
  hidden.SetActive(false);
  scene.Enter();
  for (const SceneObject* piece : near) {
    EXPECT_EQ(piece->Parent(), nullptr);
  }
  // The tunnel is itself a child of the level and near the runner, so it is let go with the rest.
  EXPECT_EQ(scene.tunnelObject->Parent(), nullptr);
  EXPECT_EQ(hidden.Parent(), scene.level);
}

TEST(CircularMovement, AContactThatEndsWithinTwoSecondsDoesNotEndIt) {
  CircleScene scene;
  scene.Enter();
  scene.world.StepSeconds(1.0f);
  // Just one second in, so this end of contact is ignored and the state stays.
  scene.Leave(*scene.tunnelObject);
  EXPECT_EQ(scene.player->StateName(), "CircularMovement");
  // Only a wide tunnel's contact counts.
  scene.world.StepSeconds(1.5f);
  SceneObject& other = scene.Piece("Other");
  // 2.5 seconds have passed by now, so time alone would allow the exit; what holds it back is that
  // this piece has no WideTunnel.
  scene.Leave(other);
  EXPECT_EQ(scene.player->StateName(), "CircularMovement");
  scene.Leave(*scene.tunnelObject);
  EXPECT_EQ(scene.player->StateName(), "Move");
}

TEST(CircularMovement, LeavingAddsTheTunnelLevelToThePowerAndPopsTheRings) {
  CircleScene scene;
  // Together with the tunnel level of 2 set below, this gives a power of 5 on leaving, a text of
  // "6" and six rings shown.
  scene.player->power = 3.0f;
  scene.Enter();
  scene.tunnel->tunnelLevel = 2;
  scene.world.StepSeconds(2.1f);
  const int rigid = scene.Played(RunScene::kRigid);
  scene.Leave(*scene.tunnelObject);
  PlayerControllerSM& player = *scene.player;
  EXPECT_FLOAT_EQ(player.power, 5.0f);
  EXPECT_EQ(player.weaponPower->text, "6");
  EXPECT_EQ(scene.ShownRings(0), 6);
  // Rigid for the exit, and again as Move starts.
  EXPECT_EQ(scene.Played(RunScene::kRigid), rigid + 2);
  EXPECT_EQ(player.wildTunnel.Get(), nullptr);
  EXPECT_FALSE(scene.gate->IsActiveSelf());
  // The furthest each ring gets forward. They pop out and slide back within the time watched, so a
  // look at the end alone would miss it.
  std::vector<float> reach(RunScene::kRings, 0.0f);
  // 90 frames are 1.5 seconds at the fixture's default rate, enough for the rings to go out and
  // return.
  for (int frame = 0; frame < 90; ++frame) {
    scene.world.Step();
    for (std::size_t i = 0; i < reach.size(); ++i) {
      reach[i] = std::max(reach[i], scene.rings[0][i]->transform.LocalPosition().z);
    }
  }
  // power 5: five rings pop out (forward of wherever the recoil has turned the model, and
  // 1.35 on), the sixth only shows.
  for (std::size_t i = 0; i < reach.size(); ++i) {
    // Indices 0 to 4 must have moved; index 5 is visible but has to stay in place.
    EXPECT_EQ(reach[i] > 0.1f, i < 5) << "ring " << i;
  }
  // Then every ring slides back.
  for (const SceneObject* ring : scene.rings[0]) {
    EXPECT_NEAR(ring->transform.LocalPosition().z, 0.0f, 1e-4f);
  }
}

TEST(CircularMovement, TheRingAnimationShowsNothingWithAnEmptyLastStack) {
  CircleScene scene;
  scene.player->power = 3.0f;
  // The rings watched here are those of the first stack, yet emptying the last one is enough to
  // keep the animation from moving them.
  scene.player->weapon_4_CircleStack.clear();
  scene.Enter();
  scene.world.StepSeconds(2.1f);
  scene.Leave(*scene.tunnelObject);
  scene.world.StepSeconds(1.0f);
  for (const SceneObject* ring : scene.rings[0]) {
    EXPECT_NEAR(ring->transform.LocalPosition().z, 0.0f, 1e-6f);
  }
  // Goes through the lines one by one, so that a failure prints the text of the error.
  for (const auto& line : scene.world.Log().Recent()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
}

// A negative weapon level has no ring stack: the exit's ring animation moves none, as the ring
// display shows none, and both say so.
TEST(CircularMovement, ANegativeWeaponLevelPopsNoRingsOnLeaving) {
  CircleScene scene;
  scene.player->power = 3.0f;
  scene.Enter();
  scene.world.StepSeconds(2.1f);
  // Changed only after the entry and the wait, so the exit is the first part of the tunnel to meet
  // the negative level.
  scene.player->weaponLevel = -1;
  scene.Leave(*scene.tunnelObject);
  float reach = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    scene.world.Step();
    for (const SceneObject* ring : scene.rings[0]) {
      // Keeps the largest forward position over all frames and rings, so even a short pop would
      // show.
      reach = std::max(reach, ring->transform.LocalPosition().z);
    }
  }
  EXPECT_NEAR(reach, 0.0f, 1e-6f);
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "weapon level -1 has no ring stack"), 2);
}

TEST(CircularMovement, TheRunnerLands1_5AheadOnTheTrack0_4SecondsAfterLeaving) {
  CircleScene scene;
  scene.Enter();
  // A little off the bottom, so the runner leaves above the road, within the swipe bounds.
  scene.pivot->transform.SetLocalEuler({0.0f, 0.0f, 20.0f});
  scene.world.StepSeconds(2.5f);
  const Vec3 from = scene.Runner().transform.Position();
  // The runner has to start above the road, or the landing at y 0 would prove nothing.
  ASSERT_GT(from.y, 0.5f);
  scene.Leave(*scene.tunnelObject);
  EXPECT_EQ(scene.Runner().Parent(), nullptr);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, 3.0f);
  // At a speed of 3, plain running would cover 1.2 in this time. The expected 1.5 is therefore the
  // landing's own distance, not the run's.
  scene.world.StepSeconds(0.4f);
  const Vec3 landed = scene.Runner().transform.Position();
  EXPECT_NEAR(landed.x, from.x, 1e-4f);
  EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
  EXPECT_NEAR(landed.z, from.z + 1.5f, 1e-4f);
  // The runner hung on a pivot turned by 20 degrees, so it leaves tilted and has to be upright
  // again by the landing.
  EXPECT_NEAR(Signed(scene.Runner().transform.Euler().z), 0.0f, 1e-3f);
}

// The pivot angle at which the runner leaves, and the x where it must come down.
struct LandingCase {
  std::string name;
  float angle;
  std::optional<float> landedX;  // none: straight down from where the runner left
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

// In this fixture the pivot's angle 0 hangs the runner below the axis; the swipe bounds are
// -2 .. 2, and a runner circled up a side leaves the tunnel beyond them.
TEST_P(Landing, TheExitLandsTheRunnerWithinTheSwipeBounds) {
  const LandingCase& c = GetParam();
  CircleScene scene;
  scene.Enter();
  scene.pivot->transform.SetLocalEuler({0.0f, 0.0f, c.angle});
  scene.world.StepSeconds(2.5f);
  const Vec3 from = scene.Runner().transform.Position();
  scene.Leave(*scene.tunnelObject);
  // Slightly longer than the 0.4 seconds of the landing, so the runner is on the track again when
  // it is read.
  scene.world.StepSeconds(0.45f);
  const Vec3 landed = scene.Runner().transform.Position();
  // Without an expected x the case compares with the place the runner left from, which means no
  // sideways movement at all.
  EXPECT_NEAR(landed.x, c.landedX.value_or(from.x), 1e-4f) << "left at x " << from.x;
  EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
  EXPECT_EQ(scene.player->StateName(), "Move");
}

// Angle 90 swings the runner from below the axis out to positive x, and 240, the furthest it can
// be steered, to negative x. Both lie outside the bounds, so the landing is pulled in to 2 and -2.
INSTANTIATE_TEST_SUITE_P(
    Sides, Landing,
    ::testing::Values(LandingCase{"FromTheBottomStraightDown", 0.0f, std::nullopt},
                      LandingCase{"FromTheRightSideOnTheUpperBound", 90.0f, 2.0f},
                      LandingCase{"FromTheLeftSideOnTheLowerBound", 240.0f, -2.0f}),
    [](const auto& test) { return test.param.name; });

TEST(CircularMovement, TheCircleDoorShotStaysAfterTheTunnel) {
  // Without the door the tunnel's shot is still loaded after the exit; a circle door touched
  // inside replaces it, and leaving must not undo that. Each pass builds a new scene, so no shot
  // carries over.
  for (const bool door : {false, true}) {
    CircleScene scene;
    scene.Enter();
    if (door) {
      scene.Touch(scene.Piece("CircleDoor", "CircleDoor"));
    }
    scene.world.StepSeconds(2.1f);
    scene.Leave(*scene.tunnelObject);
    // Past the landing, so the weapon is checked once the exit has run its course.
    scene.world.StepSeconds(0.5f);
    EXPECT_EQ(scene.player->StateName(), "Move");
    EXPECT_EQ(scene.weapon->projectile, door ? scene.circleShot : scene.tunnelShot)
        << "door " << door;
  }
}

TEST(CircularMovement, StackElementMoveGivesEachObjectAStackElementATenthOfASecondApart) {
  CircleScene scene;
  std::vector<platform::Ref<SceneObject>> list;
  for (int i = 0; i < 3; ++i) {
    list.emplace_back(scene.world.CreateObject("Ring"));
  }
  scene.player->StartRoutine(CircularMovement::StackElementMove(list));
  // Counts afresh at each call, since the routine adds the components while the world steps.
  const auto given = [&list] {
    int count = 0;
    for (const auto& ring : list) {
      count += ring->FindComponent<StackElement>() != nullptr ? 1 : 0;
    }
    return count;
  };
  // One is there before any time has passed: the routine runs up to its first wait as soon as it
  // is started.
  EXPECT_EQ(given(), 1);
  scene.world.StepSeconds(0.1f);
  EXPECT_EQ(given(), 2);
  scene.world.StepSeconds(0.1f);
  EXPECT_EQ(given(), 3);
}

}  // namespace
}  // namespace Korvane::PlayerController
