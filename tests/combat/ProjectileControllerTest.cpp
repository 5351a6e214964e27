/*
 * Checks how a shot from the weapon behaves from launch to reuse: which target rule it applies,
 * how long it flies, how its ring pieces appear, how its collider fits them and how the pool takes
 * it back. The tests build a CombatScene, set the runner's power, launch a shot and step the world
 * a counted number of frames before reading the results. Build must come first, because it creates
 * the player and sets its power to 0, and the power must be set before the launch, which hands it
 * to the shot. The scene's destructor adds a failure for an error in the log, so a test can fail
 * there even when its own checks pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/MeshRenderer.h"
#include "tests/combat/CombatScene.h"

namespace Korvane::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Must match CombatScene's default frame time of 1/64 s. A scene built with another frame time has
// to count its steps itself, as the ring piece test does.
constexpr int kFramesPerSecond = 64;
// The target box is 0.5 deep, so its near face is at z = 1.75. A template shot reaches 0.2 ahead
// of its centre and covers about 0.23 a frame, so it touches the box around the seventh frame,
// well inside the half second the hit tests run.
constexpr Vec3 kTargetAhead{0.0f, 0.0f, 2.0f};

// The cast drops any part of a frame, so pass multiples of 1/64 s: 0.5 gives 32 and 1.25 gives 80,
// both exact.
int Frames(float seconds) {
  return static_cast<int>(seconds * kFramesPerSecond);
}

// A pooled shot is switched off but still exists, whereas a destroyed one is no longer alive. Both
// halves are needed to tell the two endings apart.
bool IsBackInPool(const ProjectileController& shot) {
  return shot.IsAlive() && !shot.Owner().IsActiveSelf();
}

// ---------------------------------------------------------------- hit rules

enum class Target { Plain, NarrowTunnel, Capsule };

struct HitCase {
  std::string name;
  std::string state;
  std::string tag;
  Target target;
  int tunnelHits;
  // Total damage expected on the capsule: the runner's power of 2 plus 1 makes 3.
  float capsuleDamage;
  int softPlays;
  bool flightEnds;
  // A capsule hit leaves the shot "Untagged", while a tunnel or door hit leaves its tag alone.
  std::string tagAfter;
};

class ProjectileHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(ProjectileHit, AppliesTheFirstRuleThatFits) {
  const HitCase& c = GetParam();
  CombatScene scene;
  scene.Build();
  // Build has already put the runner in "Move", so the case's state must replace it afterwards and
  // before the shot meets anything.
  scene.SetState(c.state);
  scene.player->power = 2.0f;
  TunnelStandIn* tunnel = nullptr;
  ScoringStandIn* capsule = nullptr;
  switch (c.target) {
    case Target::Plain:
      scene.AddTarget("Plain", kTargetAhead, c.tag);
      break;
    case Target::NarrowTunnel:
      // The case's tag is not used here, since AddTunnel tags the wall "Tunnel" itself.
      tunnel = &scene.AddTunnel(kTargetAhead);
      break;
    case Target::Capsule:
      capsule = &scene.AddScoringTarget(kTargetAhead, c.tag);
      break;
  }

  // The default range keeps the shot flying for 5 s, so if it is back in the pool after half a
  // second, a hit sent it there and not the timed return.
  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(Frames(0.5f));

  EXPECT_EQ(tunnel != nullptr ? tunnel->hits : 0, c.tunnelHits);
  EXPECT_EQ(capsule != nullptr ? capsule->damage : 0.0f, c.capsuleDamage);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), c.softPlays);
  EXPECT_EQ(IsBackInPool(shot), c.flightEnds);
  EXPECT_EQ(shot.Owner().tag, c.tagAfter);
  // At 15 units a second, half a second carries an unstopped shot about 7.5 units, clear of both
  // the target at 2 and the limit of 5.
  if (!c.flightEnds) {
    EXPECT_GT(shot.Owner().transform.Position().z, 5.0f);  // flew on past the target
  }
}

// The cases pair the tag with the runner's state. A "Tunnel" tag ends the flight in "Move" even
// with no tunnel component to feed, is flown through in "CircularMovement", and in "Stop" leaves
// the capsule component to decide.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProjectileHit,
    ::testing::Values(HitCase{"TunnelWhileRunning", "Move", "Tunnel", Target::NarrowTunnel, 1, 0.0f,
                              1, true, "Projectile"},
                      HitCase{"TunnelWhileCircling", "CircularMovement", "Tunnel",
                              Target::NarrowTunnel, 0, 0.0f, 0, false, "Projectile"},
                      HitCase{"TunnelWithoutATunnelComponent", "Move", "Tunnel", Target::Plain, 0,
                              0.0f, 0, true, "Projectile"},
                      HitCase{"CircleDoor", "Move", "CircleDoor", Target::Plain, 0, 0.0f, 0, true,
                              "Projectile"},
                      HitCase{"CapsuleTakesPowerPlusOne", "Move", "Untagged", Target::Capsule, 0,
                              3.0f, 1, true, "Untagged"},
                      HitCase{"TunnelTagOutsideMoveFallsThroughToTheCapsule", "Stop", "Tunnel",
                              Target::Capsule, 0, 3.0f, 1, true, "Untagged"},
                      HitCase{"AnythingElseIsFlownThrough", "Move", "Obstacle", Target::Plain, 0,
                              0.0f, 0, false, "Projectile"}),
    [](const auto& test) { return test.param.name; });

// Two capsules met in the same physics step: the first takes the hit, the spent shot no more.
class ProjectileHitWithoutSoft : public ::testing::TestWithParam<Target> {};

// "Soft" only dresses the hit up: without it the target still takes the hit, the shot still
// ends, and the miss is one warning.
TEST_P(ProjectileHitWithoutSoft, StillCountsAndEndsTheShot) {
  CombatScene scene;
  // Replaces the whole list before Build, which is what registers the players; a change after
  // Build would have no effect.
  scene.feedbacks = {{"Rigid", CombatScene::kRigid}};
  scene.Build();
  scene.player->power = 2.0f;
  TunnelStandIn* tunnel = nullptr;
  ScoringStandIn* capsule = nullptr;
  if (GetParam() == Target::NarrowTunnel) {
    tunnel = &scene.AddTunnel(kTargetAhead);
  } else {
    capsule = &scene.AddScoringTarget(kTargetAhead);
  }
  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(Frames(0.5f));
  if (tunnel != nullptr) {
    EXPECT_EQ(tunnel->hits, 1);
  } else {
    EXPECT_EQ(capsule->damage, 3.0f);
  }
  EXPECT_TRUE(IsBackInPool(shot));
  // Only warnings that name "Soft" in quotes are counted, so unrelated warnings don't disturb the
  // result and a repeated one would fail the test.
  int warnings = 0;
  for (const platform::LogLine& line : scene.world.Log().Recent()) {
    warnings +=
        line.level == platform::LogLevel::Warning && line.text.find("\"Soft\"") != std::string::npos
            ? 1
            : 0;
  }
  EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, ProjectileHitWithoutSoft,
                         ::testing::Values(Target::NarrowTunnel, Target::Capsule),
                         [](const auto& test) {
                           return test.param == Target::NarrowTunnel ? "NarrowTunnel" : "Capsule";
                         });

// The boxes are 1 wide and centred at x = -0.3 and 0.3, so they overlap between -0.2 and 0.2,
// exactly the width of the shot, and both are met in one step. The damage is summed because either
// capsule may be reached first: one hit at power 1 gives 2, two would give 4.
TEST(ProjectileController, ScoresOncePerStepOnCapsules) {
  CombatScene scene;
  scene.Build();
  scene.player->power = 1.0f;
  ScoringStandIn& left = scene.AddScoringTarget({-0.3f, 0.0f, 2.0f});
  ScoringStandIn& right = scene.AddScoringTarget({0.3f, 0.0f, 2.0f});

  scene.Fire(scene.templates.projectile);
  scene.world.Step(Frames(0.5f));

  EXPECT_EQ(left.damage + right.damage, 2.0f);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 1);
}

// A hit takes the shot out of play only at the end of its frame, as the destruction of a shot
// would: the other contacts of that step still reach it, and tunnels are fed without a guard.
TEST(ProjectileController, StaysInPlayForTheRestOfTheStepOfItsHit) {
  // The same overlapping layout as for the capsules, but here both walls must take the shot, and
  // two "Soft" plays show that the feedback runs once per tunnel.
  CombatScene scene;
  scene.Build();
  TunnelStandIn& left = scene.AddTunnel({-0.3f, 0.0f, 2.0f});
  TunnelStandIn& right = scene.AddTunnel({0.3f, 0.0f, 2.0f});

  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(Frames(0.5f));

  EXPECT_EQ(left.hits, 1);
  EXPECT_EQ(right.hits, 1);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 2);
  EXPECT_TRUE(IsBackInPool(shot));
}

// ---------------------------------------------------------------- flight

struct RangeCase {
  std::string name;
  // Seconds of flight, not a distance. Use multiples of 1/64 so that the return falls on a whole
  // frame.
  float range;
};

class ProjectileRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ProjectileRange, GoesBackToThePoolAfterItsRangeHavingFlownSpeedTimesRange) {
  CombatScene scene;
  scene.Build();
  ProjectileController& shot = scene.Fire(scene.templates.projectile, {}, GetParam().range);

  // Stops one frame short of the return: for a range of 0.5 the shot is still out after 31 frames
  // and back after the 32nd.
  scene.world.Step(Frames(GetParam().range) - 1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 1);
  scene.world.Step(1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 0);
  EXPECT_TRUE(IsBackInPool(shot));
  // The allowance is 0.02 s of flight, or 0.3 units at speed 15. That is a little more than one
  // frame's travel of 0.23, so it does not matter whether the last frame still moves the shot.
  EXPECT_NEAR(shot.Owner().transform.Position().z, shot.moveSpeed * GetParam().range,
              shot.moveSpeed * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ProjectileRange,
                         ::testing::Values(RangeCase{"Half", 0.5f},
                                           RangeCase{"OneAndAQuarter", 1.25f}),
                         [](const auto& test) { return test.param.name; });

// ---------------------------------------------------------------- ring pieces

struct PiecesCase {
  std::string name;
  bool circleTemplate;
  float power;
  // Length of the shot's active list at the end. A piece used again is listed again, so this can
  // exceed the ten pieces that exist.
  int shown;
  // How many times the last piece has been taken; 0 skips the check of its position.
  int timesLastPiece;
};

class ProjectilePieces : public ::testing::TestWithParam<PiecesCase> {};

// Reads the pieces' own active flags, so the count doesn't depend on whether the shot itself is
// switched on.
int VisiblePieces(const ProjectileController& shot) {
  int visible = 0;
  for (const auto& piece : shot.circlePieces) {
    visible += piece->IsActiveSelf() ? 1 : 0;
  }
  return visible;
}

// Frames of 1/256 s, so the checks fall between the pieces' 0.05 s steps.
TEST_P(ProjectilePieces, ShowsOnePiecePerPointOfDamageEveryFiftiethOfASecond) {
  // The first piece is listed at launch, before any step, and the next ones at 0.05 s and 0.1 s.
  // The minimum with the expected total lets the same checks serve shots with fewer pieces or
  // none.
  const PiecesCase& c = GetParam();
  CombatScene scene(1.0f / 256.0f);
  scene.Build();
  scene.player->power = c.power;
  const platform::TemplateRef& shot =
      c.circleTemplate ? scene.templates.runnerCircleProjectile : scene.templates.projectile;
  ProjectileController& controller = scene.Fire(shot);

  const auto listed = [&] { return static_cast<int>(controller.activeCircles.size()); };
  EXPECT_EQ(listed(), std::min(c.shown, 1));
  scene.world.Step(8);  // 0.03 s
  EXPECT_EQ(listed(), std::min(c.shown, 1));
  scene.world.Step(12);  // 0.08 s
  EXPECT_EQ(listed(), std::min(c.shown, 2));
  scene.world.Step(12);  // 0.125 s
  EXPECT_EQ(listed(), std::min(c.shown, 3));
  // One more second is enough for the longest case, whose thirteenth piece is due at 0.6 s, and
  // still ends long before the shot's 5 s range.
  scene.world.Step(256);
  EXPECT_EQ(listed(), c.shown);
  EXPECT_EQ(VisiblePieces(controller), std::min(c.shown, ProjectileController::kPieceCount));
  if (c.timesLastPiece > 0) {
    const int last = ProjectileController::kPieceCount - 1;
    // Taking a piece moves it one kPieceStep forward, and repeats add up. At power 12 the first
    // ten entries use each piece once and the other three all fall on the tenth, which ends four
    // steps from its start.
    EXPECT_NEAR(controller.circlePieces[last]->transform.LocalPosition().z,
                controller.circlePieceStartPositionVectors[last].z +
                    ProjectileController::kPieceStep * static_cast<float>(c.timesLastPiece),
                1e-4f);
  }
}

// The expected number is the whole part of power plus one: 0 gives 1, 1.5 gives 2 and 12 gives 13.
INSTANTIATE_TEST_SUITE_P(
    Powers, ProjectilePieces,
    ::testing::Values(PiecesCase{"PowerZeroOnePiece", true, 0.0f, 1, 0},
                      PiecesCase{"PowerTwoThreePieces", true, 2.0f, 3, 0},
                      PiecesCase{"FractionalPowerCountsWholePieces", true, 1.5f, 2, 0},
                      PiecesCase{"PowerTwelveTakesTheTenthPieceFourTimes", true, 12.0f, 13, 4},
                      PiecesCase{"OtherTemplatesShowNone", false, 2.0f, 0, 0}),
    [](const auto& test) { return test.param.name; });

// A shot whose sizes are easy to add up: a 0.2 cube body and pieces 1 wide, 0.5 high and 0.1
// deep waiting 1.5 behind their places at z = 0, 0.5, 1.0 ...
platform::TemplateRef MeasuredShot() {
  return platform::MakeTemplate(
      "MeasuredShot", [](platform::World& world) -> platform::SceneObject& {
        platform::SceneObject& root = world.CreateObject("MeasuredShot");
        // Owner() leads back from the renderer to the "Body" object, so the scale lands on the
        // mesh child. The root stays unscaled, and the collider's local sizes can be compared
        // directly with the expected numbers.
        world.CreateObject("Body", &root)
            .AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)
            .Owner()
            .transform.SetLocalScale(Vec3(0.2f));
        auto& collider =
            root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
        auto& body = root.AddComponent<platform::RigidBody>(
            platform::RigidBody::Def{.kinematic = true, .gravity = false});
        // The controller gets its body here but not its collider, unlike in ShotTemplates, so the
        // fit tests also rely on it finding the box collider on its own object.
        auto& controller = root.AddComponent<ProjectileController>();
        controller.projectileRB = body;
        controller.moveSpeed = 1.0f;
        for (int i = 0; i < ProjectileController::kPieceCount; ++i) {
          platform::SceneObject& piece = world.CreateObject("Piece", &root);
          piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
          piece.transform.SetLocalScale({1.0f, 0.5f, 0.1f});
          piece.transform.SetLocalPosition({0.0f, 0.0f, 0.5f * static_cast<float>(i) - 1.5f});
          piece.SetActive(false);
          // The order of this list is the order in which the pieces are shown, so index 0 must be
          // the rearmost one.
          controller.circlePieces.emplace_back(piece);
        }
        (void)collider;
        return root;
      });
}

struct HandMadeCase {
  std::string name;
  bool circle;
  bool takenBeforeTheStart;
};

class HandMadeShot : public ::testing::TestWithParam<HandMadeCase> {};

// Built a component at a time, the box collider after the controller: a shot showing pieces
// takes it at its first refit, any shot at its start step.
TEST_P(HandMadeShot, FindsABoxColliderAddedAfterItsController) {
  // No pool takes part, so the test makes the calls of a launch itself: OnSpawned first, then
  // SetProjectile. Power 0 asks for a single piece.
  const HandMadeCase& c = GetParam();
  CombatScene scene;
  scene.Build();
  SceneObject& root = scene.world.CreateObject("HandMade");
  auto& body = root.AddComponent<platform::RigidBody>(
      platform::RigidBody::Def{.kinematic = true, .gravity = false});
  auto& controller = root.AddComponent<ProjectileController>();
  controller.projectileRB = body;
  for (int i = 0; i < ProjectileController::kPieceCount; ++i) {
    SceneObject& piece = scene.world.CreateObject("Piece", &root);
    piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    piece.SetActive(false);
    controller.circlePieces.emplace_back(piece);
  }
  auto& collider =
      root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
  // Whether the shot shows pieces depends on the weapon's current template being the runner's
  // circle template, not on the shot having pieces. Both cases therefore build the same object and
  // differ only here.
  scene.weapon->projectile =
      c.circle ? scene.player->runnerCircleProjectile : scene.templates.projectile;

  controller.OnSpawned();
  controller.SetProjectile(5.0f, 0.0f);
  // Checked before any step: showing the first piece has already refitted the collider in the
  // circle case, while the plain shot has yet to look for one.
  EXPECT_EQ(controller.boxCollider.Get() == &collider, c.takenBeforeTheStart);
  scene.world.Step();
  EXPECT_EQ(controller.boxCollider.Get(), &collider);
  if (c.circle) {
    EXPECT_NEAR(collider.Size().y, 1.5f, 1e-4f) << "one unit piece and the half unit margin";
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, HandMadeShot,
                         ::testing::Values(HandMadeCase{"CircleShotAtItsFirstPiece", true, true},
                                           HandMadeCase{"PlainShotAtItsStart", false, false}),
                         [](const auto& test) { return test.param.name; });

struct FitCase {
  std::string name;
  float power;
  // Centre in the shot's own space; the test fires from (3, 1, 10), so a centre left in world
  // space would fail.
  Vec3 center;
  Vec3 size;
};

class ProjectileColliderFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ProjectileColliderFit, CoversTheVisibleMeshesWithHalfAUnitMoreHeight) {
  CombatScene scene;
  scene.Build();
  const platform::TemplateRef shot = MeasuredShot();
  // The runner's circle template and the fired one must be the same, or the shot would grow no
  // pieces.
  scene.player->runnerCircleProjectile = shot;
  scene.player->power = GetParam().power;
  ProjectileController& controller = scene.Fire(shot, {3.0f, 1.0f, 10.0f});
  scene.world.Step(Frames(0.5f));

  const platform::BoxCollider& collider = *controller.boxCollider;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(collider.Center()[axis], GetParam().center[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(collider.Size()[axis], GetParam().size[axis], 1e-4f) << "axis " << axis;
  }
}

// The depth joins the body, from -0.1 to 0.1, with pieces 0.1 deep placed every 0.5. Two pieces
// reach 0.55, giving size 0.65 and centre 0.225; three reach 1.05, giving 1.15 and 0.475. The
// height is the piece's 0.5 plus the margin of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ProjectileColliderFit,
    ::testing::Values(FitCase{"OnePiece", 0.0f, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.2f}},
                      FitCase{"TwoPieces", 1.0f, {0.0f, 0.0f, 0.225f}, {1.0f, 1.0f, 0.65f}},
                      FitCase{"ThreePieces", 2.0f, {0.0f, 0.0f, 0.475f}, {1.0f, 1.0f, 1.15f}}),
    [](const auto& test) { return test.param.name; });

TEST(ProjectileController, HidingThePiecesRefitsTheColliderToTheBody) {
  CombatScene scene;
  scene.Build();
  const platform::TemplateRef shot = MeasuredShot();
  scene.player->runnerCircleProjectile = shot;
  scene.player->power = 2.0f;
  ProjectileController& controller = scene.Fire(shot);
  scene.world.Step(Frames(0.5f));

  // With the pieces gone only the 0.2 cube is measured: the width drops from 1 to 0.2, and the
  // height becomes 0.2 plus the 0.5 margin.
  controller.ProjectileActiveSelf();
  EXPECT_TRUE(controller.activeCircles.empty());
  EXPECT_EQ(VisiblePieces(controller), 0);
  EXPECT_NEAR(controller.boxCollider->Size().x, 0.2f, 1e-4f);
  EXPECT_NEAR(controller.boxCollider->Size().y, 0.7f, 1e-4f);
}

// ---------------------------------------------------------------- recycling

enum class FlightEnd { TimedReturn, CapsuleHit };

struct RespawnCase {
  std::string name;
  FlightEnd end;
};

class ProjectileRespawn : public ::testing::TestWithParam<RespawnCase> {};

TEST_P(ProjectileRespawn, StartsAgainWithItsPiecesHiddenInPlaceAndItsTagLive) {
  CombatScene scene;
  scene.Build();
  scene.player->power = 2.0f;
  const platform::TemplateRef& circle = scene.templates.runnerCircleProjectile;
  const bool hit = GetParam().end == FlightEnd::CapsuleHit;
  if (hit) {
    scene.AddScoringTarget({0.0f, 0.0f, 4.0f});
  }
  // Either ending comes after the third piece, due at 0.1 s, so the shot returns with moved pieces
  // to put back. In the hit case the range of 5 s rules out a timed return within the half second.
  ProjectileController& first = scene.Fire(circle, {}, hit ? 5.0f : 0.25f);
  scene.world.Step(Frames(0.5f));
  ASSERT_TRUE(IsBackInPool(first));

  // Spawned directly and not through Fire, because SetProjectile would show the first piece at
  // once and hide whether the respawn had reset the shot.
  platform::SceneObject& again = scene.pool->Spawn(circle, {}, platform::kIdentityRotation);
  ASSERT_EQ(&again, &first.Owner());
  EXPECT_EQ(again.tag, ProjectileController::kLiveTag);
  EXPECT_TRUE(first.activeCircles.empty());
  EXPECT_EQ(VisiblePieces(first), 0);
  for (int i = 0; i < ProjectileController::kPieceCount; ++i) {
    EXPECT_EQ(first.circlePieces[i]->transform.LocalPosition(),
              first.circlePieceStartPositionVectors[i])
        << "piece " << i;
  }

  scene.player->power = 0.0f;
  first.SetProjectile(5.0f, scene.player->power);
  ASSERT_EQ(first.activeCircles.size(), 1u);
  // Exactly one step from the recorded start: movement left over from the first flight would add
  // to it.
  EXPECT_EQ(first.circlePieces[0]->transform.LocalPosition().z,
            first.circlePieceStartPositionVectors[0].z + ProjectileController::kPieceStep);
}

INSTANTIATE_TEST_SUITE_P(Ends, ProjectileRespawn,
                         ::testing::Values(RespawnCase{"AfterItsRange", FlightEnd::TimedReturn},
                                           RespawnCase{"AfterAHit", FlightEnd::CapsuleHit}),
                         [](const auto& test) { return test.param.name; });

TEST(ProjectileController, AHitRecyclesTheShotAndItsFlightMeetsNothingMore) {
  CombatScene scene;
  scene.Build();
  ScoringStandIn& near = scene.AddScoringTarget({0.0f, 0.0f, 2.0f});
  ScoringStandIn& far = scene.AddScoringTarget({0.0f, 0.0f, 4.0f});

  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  // A full second would carry a live shot about 15 units, far past the second capsule, so its zero
  // damage shows that the first hit ended the flight.
  scene.world.Step(Frames(1.0f));

  EXPECT_EQ(near.damage, 1.0f);
  EXPECT_EQ(far.damage, 0.0f);
  EXPECT_TRUE(IsBackInPool(shot));
  const platform::PoolCounts counts = scene.pool->Counts(scene.templates.projectile);
  EXPECT_EQ(counts.created, 1);
  EXPECT_EQ(counts.idle, 1);
}

// The first flight's return, due at 1 s, must not cut short the second flight.
TEST(ProjectileController, TheTimedReturnOfARecycledFlightLapses) {
  CombatScene scene;
  scene.Build();
  scene.AddScoringTarget({0.0f, 0.0f, 2.0f});
  ProjectileController& first = scene.Fire(scene.templates.projectile, {}, 1.0f);
  scene.world.Step(Frames(0.5f));
  ASSERT_TRUE(IsBackInPool(first));

  // Starts at z = 10, beyond the capsule, so nothing but its own timed return can end it. Fired at
  // 0.5 s with a range of 1 s, it is due at 1.5 s.
  ProjectileController& second = scene.Fire(scene.templates.projectile, {0.0f, 0.0f, 10.0f}, 1.0f);
  ASSERT_EQ(&second, &first);
  scene.world.Step(Frames(0.75f));  // 1.25 s
  EXPECT_EQ(scene.Out(scene.templates.projectile), 1);
  scene.world.Step(Frames(0.25f));  // 1.5 s
  EXPECT_EQ(scene.Out(scene.templates.projectile), 0);
}

TEST(ProjectileController, AShotNoPoolMadeIsDestroyedOnAHit) {
  CombatScene scene;
  scene.Build();
  ScoringStandIn& capsule = scene.AddScoringTarget(kTargetAhead);
  platform::SceneObject& object = scene.world.Copy(*scene.templates.projectile);
  // The hit destroys the object, so the last check goes through this reference, which can report
  // that. The plain `shot` and `object` references must not be used after the step.
  platform::Ref<platform::SceneObject> held = object;
  ProjectileController& shot = *object.FindComponent<ProjectileController>();
  shot.OnSpawned();
  shot.SetProjectile(5.0f, 0.0f);

  scene.world.Step(Frames(0.5f));
  EXPECT_EQ(capsule.damage, 1.0f);
  EXPECT_FALSE(held.IsAlive());
}

}  // namespace
}  // namespace Korvane::testing
