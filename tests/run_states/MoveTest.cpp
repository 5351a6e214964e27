/*
 * Exercises the Move state: its start, steering, contacts, money, speed zones and the finish row.
 * Apart from the first test, which steps through the handover itself, the tests reach Move through
 * StartRun(). They then hand a piece to Touch() or Leave(), or move a finger, and read the player,
 * the game data, the preferences and the log. What a contact does at once is checked with no frame
 * in between, while knock-back, falling parts and the marker's rise are given time with
 * StepSeconds(). Tests that measure steering or knock-back set moveSpeed to zero after StartRun(),
 * so that running adds nothing to the position.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "level_objects/Money.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/SpeedModifier.h"
#include "main/PreferenceKeys.h"
#include "run_states/Move.h"
#include "tests/run_states/RunFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Vec3;
using testing::RunScene;

TEST(Move, StartPlaysRigidFiresSwitchesToTheRunCameraAndRestoresTheBounds) {
  RunScene scene;
  // The finish camera is on beforehand, and the bounds are zeroed only after Start() has copied
  // them. The checks below therefore pass only if entering Move switches the cameras and brings
  // back the scene's -2 and 2.
  scene.finishCamera->SetActive(true);
  scene.Start();
  scene.player->minSwipeClamp = 0.0f;
  scene.player->maxSwipeClamp = 0.0f;
  scene.data->GameState(Main::GameStates::OnGame);
  scene.world.Step();
  EXPECT_EQ(scene.player->StateName(), "Move");
  EXPECT_EQ(scene.Played(RunScene::kRigid), 1);
  EXPECT_TRUE(scene.weapon->playerIsCanFire);
  EXPECT_TRUE(scene.runCamera->IsActiveSelf());
  EXPECT_FALSE(scene.finishCamera->IsActiveSelf());
  EXPECT_FALSE(scene.tunnelCamera->IsActiveSelf());
  EXPECT_FLOAT_EQ(scene.player->minSwipeClamp, -2.0f);
  EXPECT_FLOAT_EQ(scene.player->maxSwipeClamp, 2.0f);
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
}

TEST(Move, StoreCensoredRunRaisesTheRunTrigger) {
  for (const bool censored : {false, true}) {
    RunScene scene;
    // Has to be set before StartRun(), which calls Start() and with it the censored or normal
    // set-up. A fresh scene for each value keeps the two runs apart.
    scene.world.Remote().Set("StoreCensor", censored ? "true" : "false");
    scene.StartRun();
    // The character (shown only when censored) takes the trigger in the same frame.
    const bool run = scene.animator->IsRaised("Run") || scene.animator->CurrentState() == "Run";
    EXPECT_EQ(run, censored) << "censored " << censored;
  }
}

TEST(Move, RunsAlongItsOwnForwardAxisAtMoveSpeed) {
  RunScene scene;
  // A yaw of 90 degrees turns the forward axis from +z to +x, so 60 frames of 1/60 s at speed 3
  // must end at x = 3 with z still 0. A run along the world's z axis would fail both checks.
  scene.Runner().transform.SetEuler({0.0f, 90.0f, 0.0f});
  scene.StartRun();
  scene.player->moveSpeed = 3.0f;
  scene.world.Step(60);
  const Vec3 position = scene.Runner().transform.Position();
  EXPECT_NEAR(position.x, 3.0f, 1e-3f);
  EXPECT_NEAR(position.z, 0.0f, 1e-3f);
}

struct SteerCase {
  std::string name;
  float startX;
  platform::Vec2 drag;
  float expectedX;
};

class Steering : public ::testing::TestWithParam<SteerCase> {};

// On a screen of the HUD's reference width at 60 frames per second a drag of d pixels moves
// the runner by d / 60 × `sensivity` (3 here), within the swipe bounds -2 .. 2.
TEST_P(Steering, DragTimesASixtiethTimesSensivityWithinTheBounds) {
  const SteerCase& c = GetParam();
  RunScene scene;
  scene.world.FindService<platform::UiSystem>()->SetScreenSize({1080.0f, 1920.0f});
  scene.StartRun();
  // Standing still leaves the drag as the one source of movement, and the start position is set
  // after the handover so that nothing in it can shift the runner.
  scene.player->moveSpeed = 0.0f;
  scene.Runner().transform.SetLocalPosition({c.startX, 0.0f, 0.0f});
  const platform::Vec2 from{300.0f, 400.0f};
  scene.input->PressFinger(1, from);
  // The press gets a frame of its own, so the next one sees a finger already held that has moved
  // by exactly `drag`.
  scene.world.Step();
  scene.input->MoveFinger(1, from + c.drag);
  scene.world.Step();
  EXPECT_NEAR(scene.Runner().transform.LocalPosition().x, c.expectedX, 1e-4f);
}

// From 1.9 a drag of 100 gives 100 / 60 × 3 = 5, which would reach 6.9 and is cut to 2. A drag of
// 10 gives 0.5 and stays inside. A drag of -200 gives -10 and is cut to -2. The vertical drag of
// 300 leaves x at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Drags, Steering,
    ::testing::Values(SteerCase{"StopsAtTheUpperBound", 1.9f, {100, 0}, 2.0f},
                      SteerCase{"ScalesWithTheDrag", 0.0f, {10, 0}, 0.5f},
                      SteerCase{"StopsAtTheLowerBound", 0.0f, {-200, 0}, -2.0f},
                      SteerCase{"OnlyTheSidewaysDragCounts", 0.5f, {0, 300}, 0.5f}),
    [](const auto& test) { return test.param.name; });

struct FingerDistanceCase {
  std::string name;
  float framesPerSecond;
  float screenWidth;
};

class OneFingerDistance : public ::testing::TestWithParam<FingerDistanceCase> {};

// A finger crossing a tenth of the screen's width in a fifteenth of a second, in equal steps
// per frame (a drag that does not wait for the frame rate), and back part of the way.
TEST_P(OneFingerDistance, MovesTheRunnerTheSameAtAnyFrameRateAndScreenWidth) {
  const FingerDistanceCase& c = GetParam();
  RunScene scene(1.0f / c.framesPerSecond);
  // Keeps the 9:16 shape of the 1080 × 1920 reference screen, so the cases differ in scale alone.
  const float height = c.screenWidth * 16.0f / 9.0f;
  scene.world.FindService<platform::UiSystem>()->SetScreenSize({c.screenWidth, height});
  scene.StartRun();
  scene.player->moveSpeed = 0.0f;
  scene.player->sensivity = 1.0f;
  // A fifteenth of a second is 2 frames at 30 frames per second, 4 at 60, 6 at 90 and 8 at 120.
  // Rounding matters because a plain cast could lose a frame to float error.
  const int frames = static_cast<int>(std::lround(c.framesPerSecond / 15.0f));
  // The total is the same tenth of the width however many frames share it: at 60 frames per second
  // on 1080 pixels, 4 steps of 27 make 108. On 1440 pixels the finger covers 144, which scales by
  // 1080 / 1440 to the same 108.
  const float step = c.screenWidth / 10.0f / static_cast<float>(frames);
  platform::Vec2 finger{c.screenWidth / 2.0f, height / 2.0f};
  scene.input->PressFinger(1, finger);
  scene.world.Step();
  for (int i = 0; i < frames; ++i) {
    finger.x += step;
    scene.input->MoveFinger(1, finger);
    scene.world.Step();
  }
  // 108 pixels of the reference width, steered at 1/60 s each.
  EXPECT_NEAR(scene.Runner().transform.LocalPosition().x, 1.8f, 1e-3f);
  // Half the way back in a single frame: 54 reference pixels / 60 = 0.9, so 1.8 falls to 0.9. Both
  // positions stay below the bound of 2, so clamping cannot hide a wrong distance.
  finger.x -= c.screenWidth / 20.0f;
  scene.input->MoveFinger(1, finger);
  scene.world.Step();
  EXPECT_NEAR(scene.Runner().transform.LocalPosition().x, 0.9f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameRatesAndScreens, OneFingerDistance,
    ::testing::Values(FingerDistanceCase{"At30OnTheReferenceWidth", 30.0f, 1080.0f},
                      FingerDistanceCase{"At60OnTheReferenceWidth", 60.0f, 1080.0f},
                      FingerDistanceCase{"At90OnTheReferenceWidth", 90.0f, 1080.0f},
                      FingerDistanceCase{"At120OnTheReferenceWidth", 120.0f, 1080.0f},
                      FingerDistanceCase{"At30OnAWideScreen", 30.0f, 1440.0f},
                      FingerDistanceCase{"At60OnAWideScreen", 60.0f, 1440.0f},
                      FingerDistanceCase{"At90OnAWideScreen", 90.0f, 1440.0f},
                      FingerDistanceCase{"At120OnAWideScreen", 120.0f, 1440.0f}),
    [](const auto& test) { return test.param.name; });

// What a contact did, as far as each rule shows it.
struct Outcome {
  bool finishCamera = false;
  bool stopped = false;
  bool knockedBack = false;
  bool paid = false;
  bool speedChanged = false;
  // Comparing whole outcomes makes a case fail on an extra effect as well as on a missing one.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// GoogleTest prints a failed comparison through this operator; without it the message would show
// only the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{finish " << o.finishCamera << ", stop " << o.stopped << ", obstacle "
             << o.knockedBack << ", money " << o.paid << ", speed " << o.speedChanged << "}";
}

// The three flags choose which components the piece carries, so one piece can satisfy several
// rules at once and the order between them decides.
struct RuleCase {
  std::string name;
  std::string tag;
  bool capsule;
  bool money;
  bool zone;
  Outcome expected;
};

class ContactRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContactRules, OnlyTheFirstMatchingRuleActs) {
  const RuleCase& c = GetParam();
  RunScene scene;
  scene.StartRun();
  // The hit counter sits on the parent, not on the touched piece, because an obstacle hit is
  // counted by the controller above the part.
  SceneObject& obstacle = scene.world.CreateObject("Obstacle");
  auto& hits = obstacle.AddComponent<ObstacleController>();
  SceneObject& piece = scene.Piece("Piece", c.tag, &obstacle);
  if (c.capsule) {
    piece.AddComponent<FinishCapsule>();
  }
  if (c.money) {
    piece.AddComponent<Money>().moneyCount = 10.0f;
  }
  if (c.zone) {
    piece.AddComponent<SpeedModifier>().Data.Multiplier = 2.0f;
  }
  scene.Touch(piece);
  // Each flag reads a trace that belongs to one rule: the finish camera, the state, one counted
  // hit, 10 in money, or the base speed 2.5 doubled to 5.
  const Outcome seen{.finishCamera = scene.finishCamera->IsActiveSelf(),
                     .stopped = scene.player->StateName() == "Stop",
                     .knockedBack = hits.obstacleHit == 1.0f,
                     .paid = scene.data->money == 10,
                     .speedChanged = scene.player->moveSpeed == 5.0f};
  EXPECT_EQ(seen, c.expected);
}

// The cases drop the stronger rules step by step. Finish, obstacle and money go by the tag, while
// the capsule and the speed zone go by the component: a capsule tagged "Obstacle" stops the run,
// and a Money component on an untagged piece pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Order, ContactRules,
    ::testing::Values(
        RuleCase{"FinishTriggerFirst", "Finish", true, true, true, {.finishCamera = true}},
        RuleCase{"ThenTheFinishCapsule", "Obstacle", true, true, true, {.stopped = true}},
        RuleCase{"ThenObstacles", "Obstacle", false, true, true, {.knockedBack = true}},
        RuleCase{"ThenMoney", "Money", false, true, true, {.paid = true}},
        RuleCase{"ThenSpeedZones", "Untagged", false, false, true, {.speedChanged = true}},
        RuleCase{"AnythingElseDoesNothing", "Untagged", false, true, false, {}}),
    [](const auto& test) { return test.param.name; });

TEST(Move, ABurstCapsuleNeitherStopsTheRunNorRecordsItsRow) {
  RunScene scene;
  scene.StartRun();
  SceneObject& row = scene.world.CreateObject("Row");
  row.AddComponent<FinishSlot>().slotId = 5;
  SceneObject& piece = scene.Piece("Capsule", "Untagged", &row);
  // Burst before the contact. The run must then go on, and row 5 must leave no stored score
  // although it would beat an empty record.
  piece.AddComponent<FinishCapsule>().Explosion();
  scene.Touch(piece);
  scene.world.Step();
  EXPECT_EQ(scene.player->StateName(), "Move");
  EXPECT_FALSE(scene.world.Preferences().HasKey("HIGH_SCORE"));
}

TEST(Move, FinishTriggerSwitchesToTheFinishCameraAndHidesTheWeaponProgressButRunsOn) {
  RunScene scene;
  scene.StartRun();
  scene.Touch(scene.Piece("FinishLine", "Finish"));
  scene.world.Step();
  EXPECT_EQ(scene.player->StateName(), "Move");
  EXPECT_FALSE(scene.progressGroup->IsActiveSelf());
  EXPECT_FALSE(scene.runCamera->IsActiveSelf());
  EXPECT_TRUE(scene.finishCamera->IsActiveSelf());
  // Being active is not enough: the camera director must also have chosen this camera as the live
  // one, which is checked after a frame.
  EXPECT_EQ(&scene.world.FindService<platform::CameraDirector>()->LiveCamera()->Owner(),
            scene.finishCamera);
}

TEST(Move, AnObstacleShakesAndKnocksBackAndFromTheSecondHitDropsThePart) {
  RunScene scene;
  scene.StartRun();
  scene.player->moveSpeed = 0.0f;
  // Starting at z = 10 shows that the knock-back is relative: 3 units back ends at 7.
  scene.Runner().transform.SetPosition({0.0f, 0.0f, 10.0f});
  SceneObject& obstacle = scene.world.CreateObject("Saw");
  auto& hits = obstacle.AddComponent<ObstacleController>();
  SceneObject& blade = scene.Piece("Blade", "Obstacle", &obstacle);
  blade.transform.SetPosition({0.0f, 1.0f, 12.0f});

  scene.Touch(blade);
  scene.world.Step();
  // Read one frame after the hit, while the shake still turns the camera away from its resting
  // angles.
  EXPECT_NE(scene.runCamera->transform.LocalEuler(), Vec3(0.0f));
  scene.world.StepSeconds(Move::kKnockBackSeconds);
  EXPECT_NEAR(scene.Runner().transform.Position().z, 7.0f, 1e-4f);
  EXPECT_FLOAT_EQ(hits.obstacleHit, 1.0f);
  EXPECT_FLOAT_EQ(blade.transform.Position().y, 1.0f);

  // The same part is touched again, so its controller counts 2. Only now does the part fall, by 5
  // units from y = 1 to -4; after the first hit it had stayed at 1.
  scene.Touch(blade);
  scene.world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(hits.obstacleHit, 2.0f);
  EXPECT_NEAR(blade.transform.Position().y, -4.0f, 1e-4f);
}

TEST(Move, AnObstacleWithoutItsControllerStillKnocksBackAndOneWithoutParentDoesNothing) {
  RunScene scene;
  scene.StartRun();
  scene.player->moveSpeed = 0.0f;
  SceneObject& plain = scene.world.CreateObject("Plain");
  scene.Touch(scene.Piece("Part", "Obstacle", &plain));
  scene.world.StepSeconds(Move::kKnockBackSeconds);
  EXPECT_NEAR(scene.Runner().transform.Position().z, -3.0f, 1e-4f);

  // With no parent the "Obstacle" tag alone has no effect. The runner stays at -3 from the first
  // hit, where a second knock-back would have taken it to -6.
  scene.Touch(scene.Piece("Loose", "Obstacle"));
  scene.world.StepSeconds(Move::kKnockBackSeconds);
  EXPECT_NEAR(scene.Runner().transform.Position().z, -3.0f, 1e-4f);
}

struct PickupCase {
  std::string name;
  float moneyCount;
  int added;
  std::string text;
};

class MoneyPickup : public ::testing::TestWithParam<PickupCase> {};

TEST_P(MoneyPickup, AddsTheWholeAmountSavesAtOnceAndShowsTheRoundedOne) {
  const PickupCase& c = GetParam();
  RunScene scene;
  scene.StartRun();
  scene.data->Money(100);
  SceneObject& coin = scene.Piece("Coin", "Money");
  coin.transform.SetPosition({1.0f, 0.5f, 8.0f});
  coin.AddComponent<Money>().moneyCount = c.moneyCount;
  scene.Touch(coin);

  EXPECT_EQ(scene.data->money, 100 + c.added);
  // Read without stepping the world, so the save has to happen within the contact itself.
  EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), 100 + c.added);
  EXPECT_EQ(scene.ui->moneyText->text, std::to_string(100 + c.added));
  EXPECT_FALSE(coin.IsActiveSelf());
  EXPECT_EQ(scene.Played(RunScene::kSoftVibration), 1);
  auto* pool = scene.world.FindService<platform::ObjectPool>();
  EXPECT_EQ(pool->Counts(scene.blast).out, 1);
  SceneObject* burst = scene.world.FindObject("DollarBlast(Clone)");
  ASSERT_NE(burst, nullptr);
  // The burst appears 1.5 above the coin: y 0.5 becomes 2.0, while x and z are kept.
  EXPECT_EQ(burst->transform.Position(), Vec3(1.0f, 2.0f, 8.0f));
  // The panel holds two children before a pickup, so the new text is the third, at index 2.
  ASSERT_EQ(scene.panelGame->transform.ChildCount(), 3u);
  auto* text = scene.panelGame->transform.Child(2).Owner().FindComponent<platform::TextLabel>();
  EXPECT_EQ(text->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, MoneyPickup,
                         ::testing::Values(PickupCase{"Whole", 10.0f, 10, "+10$"},
                                           PickupCase{"FractionDroppedFromTheSum", 2.6f, 2, "+3$"},
                                           PickupCase{"NegativeTowardZero", -2.6f, -2, "+-3$"}),
                         [](const auto& test) { return test.param.name; });

TEST(Move, MoneyStaysAtTheIntLimitThroughPickups) {
  RunScene scene;
  scene.StartRun();
  scene.data->Money(INT_MAX - 5);
  // The first coin would pass INT_MAX by 5 in the sum. The second is worth more than an int can
  // hold, so the amount itself must be limited before it is converted, and it arrives with the
  // money already at the limit.
  for (const float worth : {10.0f, 3.0e9f}) {
    SceneObject& coin = scene.Piece("Coin", "Money");
    coin.AddComponent<Money>().moneyCount = worth;
    scene.Touch(coin);
    EXPECT_EQ(scene.data->money, INT_MAX);
    EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), INT_MAX);
  }
}

TEST(Move, MoneyWithoutItsComponentStillBurstsHidesAndVibratesButPaysNothing) {
  RunScene scene;
  scene.StartRun();
  SceneObject& coin = scene.Piece("Coin", "Money");
  scene.Touch(coin);
  EXPECT_FALSE(coin.IsActiveSelf());
  EXPECT_EQ(scene.Played(RunScene::kSoftVibration), 1);
  EXPECT_EQ(scene.world.FindService<platform::ObjectPool>()->Counts(scene.blast).out, 1);
  EXPECT_EQ(scene.data->money, 0);
  // Still the panel's two own children: without an amount no money text is added.
  EXPECT_EQ(scene.panelGame->transform.ChildCount(), 2u);
}

TEST(Move, MoneyTextsAlternateFromTheRightInEveryMove) {
  RunScene scene;
  scene.StartRun();
  // Returns the x of the newest text, which is the panel's last child.
  const auto pickUp = [&scene] {
    SceneObject& coin = scene.Piece("Coin", "Money");
    coin.AddComponent<Money>().moneyCount = 1.0f;
    scene.Touch(coin);
    const platform::Transform& panel = scene.panelGame->transform;
    return panel.Child(panel.ChildCount() - 1).LocalPosition().x;
  };
  const float right = pickUp();
  const float left = pickUp();
  EXPECT_FLOAT_EQ(right - left, 250.0f);
  EXPECT_FLOAT_EQ(pickUp(), right);
  // The texts so far went right, left, right, so a side carried over would now be left. Getting
  // the right again shows that a new Move starts the alternation afresh.
  scene.player->ChangeState(std::make_shared<Move>(*scene.player));
  EXPECT_FLOAT_EQ(pickUp(), right);
}

struct ZoneCase {
  std::string name;
  float multiplier;
  float speed;
};

class SpeedZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(SpeedZone, MultipliesOrDividesTheBaseSpeedAndLeavingRestoresIt) {
  RunScene scene;
  scene.StartRun();
  // Differs from the base speed of 2.5 on purpose: a multiplier of 2 must give 5, not 6, and
  // leaving must return to the base, not to 3.
  scene.player->moveSpeed = 3.0f;
  SceneObject& zone = scene.Piece("Zone");
  zone.AddComponent<SpeedModifier>().Data.Multiplier = GetParam().multiplier;
  scene.Touch(zone);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, GetParam().speed);
  scene.Leave(zone);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, Move::kBaseSpeed);
}

// A negative multiplier divides by its size: -2 gives 2.5 / 2 = 1.25 and -0.5 gives 2.5 / 0.5 = 5.
// Zero can do neither and leaves the base speed.
INSTANTIATE_TEST_SUITE_P(Multipliers, SpeedZone,
                         ::testing::Values(ZoneCase{"Double", 2.0f, 5.0f},
                                           ZoneCase{"Half", 0.5f, 1.25f},
                                           ZoneCase{"MinusTwoDivides", -2.0f, 1.25f},
                                           ZoneCase{"MinusHalfDivides", -0.5f, 5.0f},
                                           ZoneCase{"ZeroKeepsTheBase", 0.0f, 2.5f}),
                         [](const auto& test) { return test.param.name; });

TEST(Move, AZeroZoneWarnsOnceForEachZone) {
  RunScene scene;
  scene.StartRun();
  SceneObject& first = scene.Piece("Zone A");
  first.AddComponent<SpeedModifier>().Data.Multiplier = 0.0f;
  SceneObject& second = scene.Piece("Zone B");
  second.AddComponent<SpeedModifier>().Data.Multiplier = 0.0f;
  // Three visits to two zones give two warnings: the second visit to the first zone adds none,
  // while another zone still gets its own.
  for (SceneObject* zone : {&first, &first, &second}) {
    scene.Touch(*zone);
    scene.Leave(*zone);
  }
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "sets no speed"), 2);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, Move::kBaseSpeed);
}

TEST(Move, RunningThroughAZoneEntersAndLeavesItByContact) {
  RunScene scene;
  scene.StartRun();
  scene.player->moveSpeed = 3.0f;
  SceneObject& zone = scene.world.CreateObject("Zone");
  zone.transform.SetPosition({0.0f, 0.0f, 3.0f});
  zone.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.size = {4.0f, 1.0f, 1.0f}, .trigger = true});
  zone.AddComponent<SpeedModifier>().Data.Multiplier = 2.0f;
  // Enter and leave come from the trigger collider here, not from Touch() and Leave(). At speed 3
  // the runner reaches the zone around z = 3 within the first second, and at the raised speed it
  // is past it within the next.
  scene.world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, 5.0f);
  scene.world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(scene.player->moveSpeed, Move::kBaseSpeed);
}

struct RowCase {
  std::string name;
  bool censored;
  int row;
  int storedAfter;
  bool tableMoved;
};

class HighScore : public ::testing::TestWithParam<RowCase> {};

// The stored best is 3 and only a greater row replaces it, so row 3 itself changes nothing. In the
// censored case the stored value is never loaded into the player; row 1 beats the scene's own
// value and overwrites the stored 3 with 1.
TEST_P(HighScore, ABetterRowIsSavedAndTheMarkerMovesThereAfterTheStop) {
  const RowCase& c = GetParam();
  RunScene scene;
  scene.world.Remote().Set("StoreCensor", c.censored ? "true" : "false");
  scene.world.Preferences().SetInt(Main::PreferenceKeys::kHighScore, 3);
  const RunScene::Finish finish = scene.BuildFinish(c.row);
  scene.StartRun();
  scene.player->moveSpeed = 0.0f;
  scene.Runner().transform.SetPosition({0.5f, 0.0f, 290.0f});
  scene.Touch(*finish.capsule);

  EXPECT_EQ(scene.player->StateName(), "Stop");
  EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kHighScore, 0), c.storedAfter);
  // BuildFinish() leaves the marker hidden, so seeing it active means that the contact moved it.
  EXPECT_EQ(finish.table->IsActiveSelf(), c.tableMoved);
  if (!c.tableMoved) {
    EXPECT_FALSE(scene.world.Preferences().HasKey(Main::PreferenceKeys::kHighScorePositionZ));
    return;
  }
  // The marker first takes the runner's x and z, at y = -2 below the track.
  EXPECT_EQ(finish.table->transform.Position(), Vec3(0.5f, -2.0f, 290.0f));
  // The saved z is the world position, 290; relative to the finish area at 300 it would be -10.
  EXPECT_FLOAT_EQ(
      scene.world.Preferences().GetFloat(Main::PreferenceKeys::kHighScorePositionZ, 0.0f), 290.0f);
  // The marker then rises from -2 to -0.46 and shifts sideways by 0.22, to x = 0.72. The area
  // stands at x = 0 and y = 0, so local and world values agree on these two axes.
  scene.world.StepSeconds(1.0f);
  EXPECT_NEAR(finish.table->transform.LocalPosition().y, -0.46f, 1e-5f);
  EXPECT_NEAR(finish.table->transform.LocalPosition().x, 0.5f + 0.22f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rows, HighScore,
                         ::testing::Values(RowCase{"AboveTheBestRecords", false, 5, 5, true},
                                           RowCase{"TheBestItselfDoesNot", false, 3, 3, false},
                                           RowCase{"BelowTheBestDoesNot", false, 1, 3, false},
                                           RowCase{"CensoredComparesWithTheSceneValue", true, 1, 1,
                                                   true}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::PlayerController
