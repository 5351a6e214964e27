/*
 * Drives a gate through simulated frames and checks what it shows, stores and hands to the runner.
 * Each test builds its own GateScene, so no state passes between tests. The usual order is a setup
 * callback that writes the gate's Data, a first world.Step() that runs the gate's start step, then
 * Hit or RunThrough, then the assertions. Values the start step reads must be in place before that
 * first Step. Frame counts stand for time at 50 frames a second, so 25 frames are half a second.
 * The case structs feed the TEST_P bodies, one row per test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "level_objects/DesignTime.h"
#include "tests/level_objects/GateScene.h"

namespace Korvane::Gameplay::Gate {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Vec3;
using testing::ContactLog;
using testing::GateScene;

// --- hits and values

struct ValueCase {
  // Used as the test's name suffix, so it must be unique in its suite and hold nothing but
  // characters googletest accepts in a name; spaces and dashes are refused.
  std::string name;
  PowerType type;
  float start;
  int required;
  float power;
  int hits;
  // The label as drawn: a plus sign for values above zero, none for zero itself, and a fraction
  // where there is one. It can differ from the stored value, so both are listed.
  std::string text;
  bool green;
  float stored;  // FireRate or Range after the hits
};

class GateValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GateValue, EachHitOfAnOpenGateAddsTheWholePartOfPowerPlusOne) {
  const ValueCase& c = GetParam();
  GateScene scene([&c](MultiplierGate& gate) {
    gate.Data.Type = c.type;
    // Only the field that belongs to the kind gets the start value. The other stays at zero, so a
    // gate that read the wrong field would show the wrong label.
    gate.Data.FireRate = c.type == PowerType::FIRERATE ? c.start : 0.0f;
    gate.Data.Range = c.type == PowerType::RANGE ? c.start : 0.0f;
    gate.Data.RequiredHitCount = c.required;
  });
  scene.player->power = c.power;
  scene.world.Step();
  scene.Hit(c.hits);
  EXPECT_EQ(scene.gate->T_Level->text, c.text);
  EXPECT_EQ(scene.gate->gateImage->color, c.green ? GateScene::kGreen : GateScene::kRed);
  EXPECT_EQ(scene.Outline(), c.green ? GateScene::kOutlineGreen : GateScene::kOutlineRed);
  const float stored =
      c.type == PowerType::RANGE ? scene.gate->Data.Range : scene.gate->Data.FireRate;
  EXPECT_FLOAT_EQ(stored, c.stored);
  // The soft feedback plays for every hit, also for those that only count against a lock.
  EXPECT_EQ(scene.Played(GateScene::kSoft), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateValue,
    ::testing::Values(ValueCase{"ZeroAtPowerZeroBecomesPlusOne", PowerType::FIRERATE, 0.0f, 0, 0.0f,
                                1, "+1", true, 1.0f},
                      ValueCase{"LockedCountsOneHitAtPowerFive", PowerType::FIRERATE, 0.0f, 2, 5.0f,
                                1, "0", true, 0.0f},
                      ValueCase{"TheUnlockingHitAddsNothingTheNextAddsSix", PowerType::FIRERATE,
                                0.0f, 2, 5.0f, 3, "+6", true, 6.0f},
                      ValueCase{"RangeTwoAndAHalfAtPowerOneShowsFourAndAHalfStoresFour",
                                PowerType::RANGE, 2.5f, 0, 1.0f, 1, "+4.5", true, 4.0f},
                      ValueCase{"MinusThreeHitOnceIsRed", PowerType::FIRERATE, -3.0f, 0, 0.0f, 1,
                                "-2", false, -2.0f},
                      ValueCase{"MinusThreeHitThreeTimesShowsZeroOnGreen", PowerType::FIRERATE,
                                -3.0f, 0, 0.0f, 3, "0", true, 0.0f},
                      ValueCase{"FractionalPowerIsTruncated", PowerType::FIRERATE, 0.0f, 0, 1.9f, 1,
                                "+2", true, 2.0f},
                      ValueCase{"PowerBelowMinusOneTakesAway", PowerType::RANGE, 0.0f, 0, -3.5f, 1,
                                "-2", false, -2.0f}),
    [](const auto& test) { return test.param.name; });

TEST(MultiplierGate, AHitDestroysTheProjectileAtTheEndOfItsFrame) {
  GateScene scene;
  scene.world.Step();
  scene.Hit();
  EXPECT_TRUE(scene.world.FindObjectsWithTag("Projectile").empty());
  EXPECT_EQ(scene.world.FindObject("Shot"), nullptr);
}

// "Soft" only dresses the catch up: without it the gate still counts the shot and ends it.
TEST(MultiplierGate, ACatchWithoutTheSoftFeedbackStillCountsWithOneWarning) {
  GateScene scene;
  scene.world.Step();
  // The object goes after the start step, so the gate has to cope with a feedback that vanishes
  // during play and not just with one that was never there.
  scene.world.DestroyNow(*scene.world.FindObject("Soft"));
  scene.Hit();
  // A catch is worth 1 of charge, which then drains with time; 0.5 leaves room for the frames that
  // pass inside Hit.
  EXPECT_GT(scene.gate->currentTableValue, 0.5f) << "the catch counts";
  EXPECT_EQ(scene.world.FindObject("Shot"), nullptr);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "\"Soft\""), 1);
  EXPECT_EQ(scene.Logged(LogLevel::Error, ""), 0);
}

TEST(MultiplierGate, StartShowsTheKindAndTheFirstLevelLabel) {
  // std::pair deduces const char* for the names, so the three entries share one type although the
  // literals differ in length.
  for (const auto& [type, name] :
       {std::pair{PowerType::FIRERATE, "FIRERATE"}, std::pair{PowerType::RANGE, "RANGE"},
        std::pair{PowerType::WEAPONGATE, "WEAPONGATE"}}) {
    // The init capture gives the lambda its own copy of the structured binding, which C++17 does
    // not allow to be captured by its plain name.
    GateScene scene([type = type](MultiplierGate& gate) { gate.Data.Type = type; });
    scene.world.Step();
    SCOPED_TRACE(name);
    EXPECT_EQ(scene.gate->T_Power->text, name);
    EXPECT_EQ(scene.gate->currentLevelText->text, "1 XP");
    const bool weapon = type == PowerType::WEAPONGATE;
    // The frame and the two weapon objects exclude each other: a value gate shows the first, a
    // weapon gate the other two.
    EXPECT_EQ(scene.frame->IsActiveSelf(), !weapon);
    EXPECT_EQ(scene.gate->weaponGroup->IsActiveSelf(), weapon);
    EXPECT_EQ(scene.gate->weaponCanvas->IsActiveSelf(), weapon);
  }
}

TEST(MultiplierGate, UnderStoreCensorOnlyWeaponGatesAreHidden) {
  // The 5 is the number of planks, spelled out only because the censor flag comes after it.
  GateScene weapon([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; }, 5, true);
  GateScene rate([](MultiplierGate& gate) { gate.Data.Type = PowerType::FIRERATE; }, 5, true);
  weapon.world.Step();
  rate.world.Step();
  EXPECT_FALSE(weapon.gate->Owner().IsActiveSelf());
  EXPECT_TRUE(rate.gate->Owner().IsActiveSelf());
}

// --- wooden locks

TEST(MultiplierGate, AWoodenLockStaysGrayUntilTheUnlockingHit) {
  GateScene scene([](MultiplierGate& gate) {
    // A negative value makes the unlocked colour red, so the test can tell the gray of the lock
    // from the colour that the value alone would give.
    gate.Data.FireRate = -2.0f;
    gate.Data.RequiredHitCount = 3;
    gate.Data.IsWoodenLocked = true;
  });
  scene.player->power = 4.0f;
  scene.world.Step();
  // Five planks exist, but a lock of three hits shows three of them.
  EXPECT_EQ(scene.Shown(), 3);
  for (int hit = 1; hit <= 2; ++hit) {
    scene.Hit();
    EXPECT_EQ(scene.gate->gateImage->color, GateScene::kGray) << "hit " << hit;
    EXPECT_EQ(scene.Outline(), GateScene::kGray) << "hit " << hit;
    EXPECT_FALSE(scene.gate->IsUnlocked);
  }
  scene.Hit();
  EXPECT_TRUE(scene.gate->IsUnlocked);
  EXPECT_FALSE(scene.gate->Data.IsWoodenLocked);
  EXPECT_EQ(scene.gate->gateImage->color, GateScene::kRed);
  EXPECT_EQ(scene.Outline(), GateScene::kOutlineRed);
  EXPECT_EQ(scene.Shown(), 0) << "every plank goes, fallen ones included";
  // Power 4 would add 5 for a hit on an open gate. The label still reads -2 because the third hit
  // was spent on the lock.
  EXPECT_EQ(scene.gate->T_Level->text, "-2");
}

struct PlankCase {
  std::string name;
  int required;
  // Kept below the required count in every row, since the unlocking hit removes all planks and
  // would hide how many had fallen by ratio.
  int hits;
  int fallen;
};

class PlanksByRatio : public ::testing::TestWithParam<PlankCase> {};

// The planks fallen are the hits divided by the ratio, rounded down, where the ratio is required
// hits over planks but at least 1. Ten hits over five planks give 2, so five hits drop two planks
// and the sixth drops the third. Two hits over five planks would give 0.4 and drop two planks at
// the first hit; the floor of 1 holds it to one.
TEST_P(PlanksByRatio, PlanksFallInArrayOrderOneRatioOfHitsEach) {
  const PlankCase& c = GetParam();
  GateScene scene([&c](MultiplierGate& gate) {
    gate.Data.RequiredHitCount = c.required;
    gate.Data.IsWoodenLocked = true;
  });
  scene.world.Step();
  // Taken before the hits, because plank 0 is the first to fall and starts moving as soon as it
  // leaves the gate.
  const Vec3 before = scene.Plank(0).transform.Position();
  scene.Hit(c.hits);
  for (std::size_t i = 0; i < scene.gate->woodens.size(); ++i) {
    // The index is cast to int to compare it with the signed count. Checking every plank, not just
    // the count, is what pins the array order.
    EXPECT_EQ(scene.Fallen(i), static_cast<int>(i) < c.fallen) << "plank " << i;
    EXPECT_EQ(scene.Plank(i).transform.Parent() == nullptr, static_cast<int>(i) < c.fallen)
        << "a fallen plank leaves the gate";
  }
  if (c.fallen > 0) {
    scene.world.Step(10);
    const Vec3 after = scene.Plank(0).transform.Position();
    EXPECT_LT(after.y, before.y) << "it falls";
    EXPECT_LT(after.z, before.z) << "toward the runner";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanksByRatio,
                         ::testing::Values(PlankCase{"ThreeHitsFivePlanksOneEach", 3, 2, 2},
                                           PlankCase{"TenHitsFivePlanksEverySecondHit", 10, 5, 2},
                                           PlankCase{"TenHitsSixHits", 10, 6, 3},
                                           PlankCase{"TwoHitsFivePlanksAtMostOnePerHit", 2, 1, 1}),
                         [](const auto& test) { return test.param.name; });

struct RatioCase {
  std::string name;
  int required;
  int planks;
  float ratio;
};

class PlankRatio : public ::testing::TestWithParam<RatioCase> {};

// The lock flag is left off, so the ratio is worked out in the start step for gates without a
// wooden lock too.
TEST_P(PlankRatio, IsTheLargerOfHitsPerPlankAndOne) {
  const RatioCase& c = GetParam();
  GateScene scene([&c](MultiplierGate& gate) { gate.Data.RequiredHitCount = c.required; },
                  c.planks);
  scene.world.Step();
  // An exact comparison is fine here, as 1 and 2 have exact float values, and it also fails on
  // NaN, which equals nothing.
  EXPECT_EQ(scene.gate->woodDamageRatio, c.ratio);
}

// Without the floor and the check for no planks, 0 / 0 would be NaN, 4 / 0 infinite and -3 / 5
// negative, and each would upset the count of planks to drop.
INSTANTIATE_TEST_SUITE_P(Cases, PlankRatio,
                         ::testing::Values(RatioCase{"TenOverFive", 10, 5, 2.0f},
                                           RatioCase{"ThreeOverFiveIsOne", 3, 5, 1.0f},
                                           RatioCase{"NoPlanksNoHitsIsOneNotNaN", 0, 0, 1.0f},
                                           RatioCase{"NoPlanksSomeHitsIsOne", 4, 0, 1.0f},
                                           RatioCase{"NegativeHitsIsOne", -3, 5, 1.0f}),
                         [](const auto& test) { return test.param.name; });

// Unlocking depends on the hit count and not on planks being there to fall. Two hits open the gate
// and the third adds one, so the label reads "+1".
TEST(MultiplierGate, AWoodenGateWithoutPlanksStillUnlocks) {
  GateScene scene(
      [](MultiplierGate& gate) {
        gate.Data.RequiredHitCount = 2;
        gate.Data.IsWoodenLocked = true;
      },
      0);
  scene.world.Step();
  scene.Hit(3);
  EXPECT_TRUE(scene.gate->IsUnlocked);
  EXPECT_EQ(scene.gate->T_Level->text, "+1");
  EXPECT_FALSE(std::isnan(scene.gate->perWoodTotalDamage));
}

// --- weapon gates

TEST(MultiplierGate, AWeaponGateHitEveryFifthOfASecondLevelsUpOnTheFourthHit) {
  GateScene scene([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; });
  scene.world.Step();
  const float expected[] = {1.0f, 1.8f, 2.6f};
  for (float charge : expected) {
    scene.Hit(1, 0);
    scene.world.Step();  // the hit's own frame drains once after it
    // The frame stepped after the hit has already drained once, so one frame is added back to
    // compare with the charge at the moment of the hit.
    EXPECT_NEAR(scene.gate->currentTableValue + GateScene::kFrame, charge, 1e-4f);
    EXPECT_EQ(scene.gate->gateLevel, 0);
    // With the single Step above this makes ten frames, or 0.2 seconds, between hits. Changing
    // either count changes the expected charges.
    scene.world.Step(9);
  }
  scene.gate->circleTable->transform.SetEuler({40.0f, 0.0f, 0.0f});
  scene.Hit(1, 0);
  scene.world.Step();
  EXPECT_EQ(scene.gate->gateLevel, 1);
  EXPECT_EQ(scene.gate->currentLevelText->text, "2 XP");
  // The charge starts again from zero on a new level: the 0.4 above the threshold is not carried
  // over, and the drain does not push it below zero.
  EXPECT_FLOAT_EQ(scene.gate->currentTableValue, 0.0f);
  const auto rings = scene.Rings();
  ASSERT_EQ(rings.size(), 4u) << "one ring per projectile";
  for (const StackElement* ring : rings) {
    // The fourth ring also carries 0 although its hit raised the level, so the ring takes its
    // value before the level goes up.
    EXPECT_EQ(ring->xpValue, 0) << "each ring carries the level at its hit";
    EXPECT_TRUE(platform::Approximately(ring->Owner().transform.Position(), {0.0f, 0.8f, 0.0f}));
  }
}

// With thresholds of 1 a single hit fills a level, since reaching the threshold exactly is enough.
// The eight hits give rings of 0, 1, 2, 3 and then 4 for the rest.
TEST(MultiplierGate, AWeaponGateNeverPassesLevelFour) {
  GateScene scene([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; });
  // The fifth entry matters: level 4 has a threshold that the hits do reach, so it is the cap that
  // stops the gate and not the end of the table.
  scene.data->weaponTargetXP = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  scene.world.Step();
  scene.Hit(8);
  EXPECT_EQ(scene.gate->gateLevel, MultiplierGate::kTopLevel);
  EXPECT_EQ(scene.gate->currentLevelText->text, "5 XP");
  const auto rings = scene.Rings();
  ASSERT_EQ(rings.size(), 8u) << "one ring per projectile";
  // The highest value is searched for, so the test does not depend on the order in which Rings
  // returns them. The size assertion above keeps the iterator valid to read.
  const auto last = std::max_element(rings.begin(), rings.end(), [](const auto* a, const auto* b) {
    return a->xpValue < b->xpValue;
  });
  EXPECT_EQ((*last)->xpValue, 4) << "the last carries level 4; the ring itself clamps it to 3";
}

TEST(MultiplierGate, TheChargeDrainsAndTheBarAndDialFollowIt) {
  GateScene scene([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; });
  scene.world.Step();
  scene.Hit(2);
  scene.world.Step(20);
  // The 22 frames are the 20 stepped here and the two that pass inside Hit(2), so about 2 - 0.44 =
  // 1.56 is left.
  EXPECT_NEAR(scene.gate->currentTableValue, 2.0f - 22 * GateScene::kFrame, 1e-4f);
  // The bar trails the draining charge by a little.
  EXPECT_NEAR(scene.gate->fillImage->FillAmount(), scene.gate->currentTableValue / 3.0f, 0.05f);
  // Four seconds are far more than the remaining 1.56 need, so the charge must stop at exactly
  // zero instead of going negative, and the bar and dial get time to settle.
  scene.world.Step(200);
  EXPECT_EQ(scene.gate->currentTableValue, 0.0f);
  EXPECT_NEAR(scene.gate->fillImage->FillAmount(), 0.0f, 1e-3f);
  EXPECT_LT(platform::AngleBetween(scene.gate->circleTable->transform.Rotation(),
                                   platform::kIdentityRotation),
            0.5f);
}

struct ThresholdCase {
  std::string name;
  std::vector<float> table;
};

class UnusableThreshold : public ::testing::TestWithParam<ThresholdCase> {};

// A threshold that is zero, negative, NaN or absent must neither be divided by nor be treated as
// reached. Compared plainly, a charge of 1 would pass a threshold of 0 or -2 and raise the level
// at once.
TEST_P(UnusableThreshold, GivesAFullBarNoLevelAndOneWarning) {
  GateScene scene([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; });
  scene.data->weaponTargetXP = GetParam().table;
  scene.world.Step();
  scene.Hit(5);
  scene.world.Step(60);
  EXPECT_EQ(scene.gate->gateLevel, 0);
  EXPECT_FLOAT_EQ(scene.gate->fillImage->FillAmount(), 1.0f);
  EXPECT_FALSE(std::isnan(scene.gate->fillImage->FillAmount()));
  // Five hits and over sixty frames all meet the bad threshold, yet it is logged once, so the
  // warning must not come from each frame or hit.
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "its bar shows full"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnusableThreshold,
    ::testing::Values(ThresholdCase{"Zero", {0.0f, 5.0f}}, ThresholdCase{"Negative", {-2.0f}},
                      ThresholdCase{"NotANumber", {std::numeric_limits<float>::quiet_NaN()}},
                      ThresholdCase{"NoEntryForTheLevel", {}}),
    [](const auto& test) { return test.param.name; });

// Two entries serve levels 0 and 1, so two hits bring the gate to level 2, where there is nothing
// to look up. The other four hits leave it there and add no second warning.
TEST(MultiplierGate, ALevelPastTheTableIsNeverLeft) {
  GateScene scene([](MultiplierGate& gate) { gate.Data.Type = PowerType::WEAPONGATE; });
  scene.data->weaponTargetXP = {1.0f, 1.0f};
  scene.world.Step();
  scene.Hit(6);
  EXPECT_EQ(scene.gate->gateLevel, 2);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "no weaponTargetXP entry for level 2"), 1);
}

// --- the runner passing

struct PassCase {
  std::string name;
  PowerType type;
  float value;
  // The runner's fire rate after the pass. It is an interval, so a better gate makes it smaller;
  // the runner starts with 1 for both this and the range.
  float fireRate;
  float fireRange;
};

class GatePass : public ::testing::TestWithParam<PassCase> {};

TEST_P(GatePass, HandsItsValueOverOnceThenSinksOutOfSight) {
  const PassCase& c = GetParam();
  GateScene scene([&c](MultiplierGate& gate) {
    gate.Data.Type = c.type;
    // Both fields get the value on purpose: a pass that handed over the field of the wrong kind,
    // or both of them, would change a number that the row expects to stay at 1.
    gate.Data.FireRate = c.value;
    gate.Data.Range = c.value;
    gate.Data.canRightMove = true;
  });
  scene.world.Step();
  scene.RunThrough();
  EXPECT_FLOAT_EQ(scene.player->fireRate, c.fireRate);
  EXPECT_FLOAT_EQ(scene.player->fireRange, c.fireRange);
  EXPECT_EQ(scene.Played(GateScene::kRigid), 1);
  EXPECT_FALSE(scene.gate->gateCollider->IsEnabled());
  EXPECT_FALSE(scene.gate->Data.canRightMove) << "the sway stops";
  EXPECT_LT(scene.gate->Owner().transform.Position().y, 0.0f);
  // Fired while the gate is still active and sinking, to show that switching off its collider is
  // what ends the catching, before the object itself is hidden.
  scene.Hit();
  EXPECT_EQ(scene.Played(GateScene::kSoft), 0) << "a sinking gate catches nothing";
  scene.world.Step(15);
  EXPECT_FALSE(scene.gate->Owner().IsActiveSelf());
  EXPECT_LE(scene.gate->Owner().transform.Position().y, -1.0f);
  // Counted again after the sink has ended, so a pass that was handled twice along the way would
  // show up.
  EXPECT_EQ(scene.Played(GateScene::kRigid), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GatePass,
                         ::testing::Values(PassCase{"FireRateTenShortensTheInterval",
                                                    PowerType::FIRERATE, 10.0f, 0.75f, 1.0f},
                                           PassCase{"RangeFiftyLengthensTheFlight",
                                                    PowerType::RANGE, 50.0f, 1.0f, 1.5f},
                                           PassCase{"WeaponGateHandsOverNothing",
                                                    PowerType::WEAPONGATE, 50.0f, 1.0f, 1.0f}),
                         [](const auto& test) { return test.param.name; });

// The handle and the height are both compared: a restarted routine would replace the handle, and a
// second one would move the gate further than its own frame did.
TEST(MultiplierGate, SinkingAgainDoesNothing) {
  GateScene scene;
  scene.world.Step();
  scene.gate->SlideDown();
  const platform::RoutineHandle first = scene.gate->slideDownTween;
  scene.world.Step();
  const float y = scene.gate->Owner().transform.Position().y;
  scene.gate->SlideDown();
  EXPECT_EQ(scene.gate->slideDownTween, first);
  EXPECT_FLOAT_EQ(scene.gate->Owner().transform.Position().y, y);
}

struct SinkTimeCase {
  std::string name;
  float slideDownTime;
};

class UnusableSinkTime : public ::testing::TestWithParam<SinkTimeCase> {};

// The time cannot serve as a divisor for the movement, so the gate is hidden inside the SlideDown
// call itself, with no frame in between and its height unchanged. GetParam is static, which is why
// the lambda can call it without a capture.
TEST_P(UnusableSinkTime, HidesTheGateAtOnce) {
  GateScene scene([](MultiplierGate& gate) { gate.slideDownTime = GetParam().slideDownTime; });
  scene.world.Step();
  scene.gate->SlideDown();
  EXPECT_FALSE(scene.gate->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(scene.gate->Owner().transform.Position().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Times, UnusableSinkTime,
    ::testing::Values(SinkTimeCase{"Zero", 0.0f}, SinkTimeCase{"Negative", -0.2f},
                      SinkTimeCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()}),
    [](const auto& test) { return test.param.name; });

// Colliders of the gate, planks included, turn solid when it sinks. Whatever else lies near it,
// such as the runner or a neighbouring piece, must stay a trigger or the runner would stop meeting
// it.
TEST(MultiplierGate, SinkingMakesOnlyTheGatesOwnCollidersSolid) {
  GateScene scene([](MultiplierGate& gate) {
    gate.Data.RequiredHitCount = 5;
    gate.Data.IsWoodenLocked = true;
  });
  // A neighbouring piece's trigger inside the sphere, beside the runner as it passes.
  SceneObject& neighbour = scene.world.CreateObject("Neighbour");
  neighbour.transform.SetPosition({0.9f, 0.5f, 0.0f});
  auto& neighbourTrigger = neighbour.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.size = Vec3(0.5f), .trigger = true});
  auto& log = scene.player->Owner().AddComponent<ContactLog>();
  scene.world.Step();
  // Five hits over five planks give a ratio of 1, so this one hit is enough to drop plank 0. Plank
  // 1 stays on the gate as the attached counterpart.
  scene.Hit();  // the first plank falls, and is still near the gate
  scene.RunThrough();

  EXPECT_TRUE(scene.player->Owner().FindComponent<platform::BoxCollider>()->IsTrigger());
  EXPECT_TRUE(neighbourTrigger.IsTrigger());
  EXPECT_FALSE(scene.Plank(0).FindComponent<platform::BoxCollider>()->IsTrigger())
      << "a fallen plank is still the gate's own";
  EXPECT_FALSE(scene.Plank(1).FindComponent<platform::BoxCollider>()->IsTrigger());
  // Two solid colliders without a dynamic body would never meet again.
  scene.player->Owner().transform.SetPosition({0.9f, 0.0f, 0.0f});
  scene.world.Step();
  bool met = false;
  for (const auto& collider : log.began) {
    // A logged entry may no longer refer to a collider, so it is tested before its owner is read.
    met = met || (collider && &collider->Owner() == &neighbour);
  }
  EXPECT_TRUE(met) << "the runner's trigger still meets the pieces beside the gate";
}

// --- movement

struct RunCase {
  std::string name;
  float moveDistance;
  float runnerZAt;  // the runner jumps to this z after half a second
  float travelled;
};

class ForwardRun : public ::testing::TestWithParam<RunCase> {};

// At speed 10 a frame covers 0.2 units, so the first 25 frames bring the gate to about 5. With the
// mark at 0, the runner's jump to z 0 stops it there. With the mark at 100 it runs on to 15, which
// takes 50 more frames; the rest of the 200 show that it stays stopped.
TEST_P(ForwardRun, StopsAfterFifteenUnitsOrOnceTheRunnerReachesItsMark) {
  const RunCase& c = GetParam();
  GateScene scene([&c](MultiplierGate& gate) {
    gate.Data.canForwardMove = true;
    gate.Data.MoveSpeed = 10.0f;
    gate.Data.moveDistance = c.moveDistance;
  });
  scene.world.Step();
  scene.world.Step(25);
  scene.player->Owner().transform.SetPosition({0.0f, 0.0f, c.runnerZAt});
  scene.world.Step(200);
  const float travelled = scene.gate->Data.travelAmaount;
  EXPECT_GE(travelled, c.travelled - 1e-3f);
  // The limit is checked between whole steps, so the gate may end up to one step of 0.2 beyond it.
  // The lower bound allows for float error in the running sum.
  EXPECT_LT(travelled, c.travelled + 10.0f * GateScene::kFrame) << "at most one step past";
  EXPECT_NEAR(scene.gate->Owner().transform.Position().z, travelled, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForwardRun,
                         ::testing::Values(RunCase{"FifteenUnitsComeFirst", 100.0f, -10.0f,
                                                   MultiplierGate::kMostTravel},
                                           RunCase{"TheRunnersMarkComesFirst", 0.0f, 0.0f, 5.0f}),
                         [](const auto& test) { return test.param.name; });

// The sideways offset is MoveAmount * sin(gameTime / MoveTime), so a smaller MoveTime sways
// faster. It replaces the local x, and the starting 1.0 is lost, while y and z keep their values.
TEST(MultiplierGate, SwaysSidewaysOnTheSineOfGameTime) {
  GateScene scene([](MultiplierGate& gate) {
    gate.Data.canRightMove = true;
    gate.Data.MoveAmount = 2.0f;
    gate.Data.MoveTime = 0.5f;
    gate.splineFollower->transform.SetLocalPosition({1.0f, 0.2f, 0.3f});
  });
  scene.world.Step(37);
  const double t = scene.world.Time().gameTime;
  const Vec3 expected{2.0f * static_cast<float>(std::sin(t / 0.5)), 0.2f, 0.3f};
  EXPECT_TRUE(platform::Approximately(scene.follower->transform.LocalPosition(), expected, 1e-4f));
}

// Dividing by a zero MoveTime would give the sine an infinite argument and the position a NaN. The
// follower must instead stay exactly where it was, with one warning over all 30 frames.
TEST(MultiplierGate, ASwayTimeOfZeroKeepsTheGateStillWithOneWarning) {
  GateScene scene([](MultiplierGate& gate) {
    gate.Data.canRightMove = true;
    gate.Data.MoveAmount = 2.0f;
    gate.Data.MoveTime = 0.0f;
  });
  scene.world.Step(30);
  EXPECT_EQ(scene.follower->transform.LocalPosition(), Vec3(0.0f));
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "MoveTime"), 1);
}

// --- effects

struct HealCase {
  std::string name;
  int framesBetween;
  std::size_t particles;
};

class HealThrottle : public ::testing::TestWithParam<HealCase> {};

// One play emits five particles. Two frames apart is 0.04 seconds, inside the rate of a fifth of a
// second, so the second hit adds none; twelve frames are 0.24 seconds and give ten.
TEST_P(HealThrottle, PlaysAtMostOncePerRate) {
  GateScene scene;
  scene.world.Step(20);
  scene.Hit(1, GetParam().framesBetween);
  scene.Hit(1, 2);
  EXPECT_EQ(scene.heal->Particles().size(), GetParam().particles);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealThrottle,
                         ::testing::Values(HealCase{"TwoHitsInOneFifthPlayOnce", 2, 5u},
                                           HealCase{"TwoHitsAQuarterApartPlayTwice", 12, 10u}),
                         [](const auto& test) { return test.param.name; });

// A hit during the punch keeps the running tween, as a restart from a half-scaled gate could leave
// it at the wrong size. Once it ends the scale is exactly 1 again, and the next hit gets a new
// tween.
TEST(MultiplierGate, APunchIsNotStartedAgainWhileItRuns) {
  GateScene scene;
  scene.world.Step();
  scene.Hit(1, 5);
  const platform::TweenHandle first = scene.gate->feedbackTween;
  scene.Hit(1, 1);
  EXPECT_EQ(scene.gate->feedbackTween, first);
  scene.world.Step(10);
  EXPECT_EQ(scene.gate->Owner().transform.LocalScale(), Vec3(1.0f));
  scene.Hit(1, 1);
  EXPECT_NE(scene.gate->feedbackTween, first);
}

// --- parameters

TEST(MultiplierGate, SavesEveryFieldUnderItsNameWithTheKindAsItsNumber) {
  GateScene scene;
  scene.gate->Data.Type = PowerType::RANGE;
  scene.gate->Data.Range = 2.5f;
  scene.gate->Data.travelAmaount = 0.1f;
  EXPECT_EQ(scene.gate->SaveParameters(),
            "{\n"
            "  \"Type\": 1,\n"
            "  \"RequiredHitCount\": 0,\n"
            "  \"FireRate\": 0.0,\n"
            "  \"Range\": 2.5,\n"
            "  \"IsWoodenLocked\": false,\n"
            "  \"canRightMove\": false,\n"
            "  \"canForwardMove\": false,\n"
            "  \"MoveAmount\": 0.0,\n"
            "  \"MoveSpeed\": 0.0,\n"
            "  \"moveDistance\": 0.0,\n"
            "  \"travelAmaount\": 0.1,\n"
            "  \"MoveTime\": 0.0\n"
            "}");
}

TEST(MultiplierGate, ARecordReadsBackToTheSameValues) {
  GateScene from;
  from.gate->Data = {.Type = PowerType::WEAPONGATE,
                     .RequiredHitCount = 7,
                     .FireRate = std::numeric_limits<float>::max(),
                     .Range = -std::numeric_limits<float>::max(),
                     .IsWoodenLocked = true,
                     .canRightMove = true,
                     .canForwardMove = true,
                     .MoveAmount = 1.0f / 3.0f,
                     .MoveSpeed = 0.1f,
                     .moveDistance = -4.0f,
                     .travelAmaount = 15.25f,
                     .MoveTime = 2.0f};
  GateScene to;
  to.gate->LoadParameters(from.gate->SaveParameters());
  EXPECT_EQ(to.gate->SaveParameters(), from.gate->SaveParameters());
  // Equal texts alone would not prove this: digits lost in the first save would be missing from
  // both. The value itself is therefore checked at the edge of the float range.
  EXPECT_EQ(to.gate->Data.FireRate, std::numeric_limits<float>::max());
  EXPECT_EQ(to.world.Log().Count(LogLevel::Error), 0u);
}

struct LoadCase {
  std::string name;
  std::string json;
  PowerType type;
  int required;
  bool refused;
};

class GateRecordLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GateRecordLoad, OverwritesWhatTheTextNamesAndRefusesWhatItCannotHold) {
  const LoadCase& c = GetParam();
  GateScene scene;
  // A value no row's text contains, so it shows whether the field was overwritten or left alone.
  scene.gate->Data.RequiredHitCount = 4;
  scene.gate->LoadParameters(c.json);
  EXPECT_EQ(scene.gate->Data.Type, c.type);
  EXPECT_EQ(scene.gate->Data.RequiredHitCount, c.required);
  EXPECT_EQ(scene.world.Log().Contains(LogLevel::Error, "keeps its template values"), c.refused);
}

// An empty text is accepted and changes nothing. A refused text is refused as a whole: with kind
// 3, which is past the last one, the valid RequiredHitCount of 9 is not taken either and the 4
// stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, GateRecordLoad,
    ::testing::Values(LoadCase{"KindOnly", R"({"Type": 2})", PowerType::WEAPONGATE, 4, false},
                      LoadCase{"Both", R"({"Type": 1, "RequiredHitCount": 9})", PowerType::RANGE, 9,
                               false},
                      LoadCase{"Empty", "", PowerType::FIRERATE, 4, false},
                      LoadCase{"KindPastTheLast", R"({"Type": 3, "RequiredHitCount": 9})",
                               PowerType::FIRERATE, 4, true},
                      LoadCase{"KindAsText", R"({"Type": "RANGE"})", PowerType::FIRERATE, 4, true},
                      LoadCase{"NotJson", R"({"Type": )", PowerType::FIRERATE, 4, true}),
    [](const auto& test) { return test.param.name; });

TEST(MultiplierGate, LoadingShowsThePlanksExactlyOnAWoodenGate) {
  for (const bool wooden : {true, false}) {
    GateScene scene;
    // Starts the planks' holder in the opposite state, so loading has to switch it in both rounds.
    scene.gate->woodenParent->SetActive(!wooden);
    scene.gate->LoadParameters(wooden ? R"({"IsWoodenLocked": true})" : "{}");
    EXPECT_EQ(scene.gate->woodenParent->IsActiveSelf(), wooden);
  }
}

TEST(MultiplierGate, OutsidePlayLoadingRefreshesTheLookButLeavesTheOutline) {
  GateScene editing;
  // With this service in the world the gate reports that it is not playing, and loading then
  // refreshes the look right away, as no start step will do it.
  editing.world.SetService(std::make_shared<DesignTime>());
  editing.gate->LoadParameters(R"({"Type": 1, "Range": -7, "RequiredHitCount": 2})");
  EXPECT_FALSE(editing.gate->IsPlaying());
  EXPECT_EQ(editing.gate->T_Level->text, "-7");
  EXPECT_EQ(editing.gate->T_Power->text, "RANGE");
  EXPECT_EQ(editing.gate->gateImage->color, GateScene::kRed);
  // Colouring the outline would give it a material of its own, which must not happen while a level
  // is being edited.
  EXPECT_FALSE(editing.outline->HasOwnMaterial(0));
  EXPECT_EQ(editing.Shown(), 2);

  GateScene playing;
  playing.gate->LoadParameters(R"({"Type": 1, "Range": -7})");
  EXPECT_EQ(playing.gate->T_Level->text, "") << "in play the start step shows it";
}

// Each edit reads Data afresh and works in both directions: setting the lock brings back a hidden
// holder and turns the gate gray, and clearing it hides the holder again.
TEST(MultiplierGate, AnEditShowsThePlanksHolderByTheLock) {
  GateScene scene;
  scene.world.SetService(std::make_shared<DesignTime>());
  scene.gate->Data.IsWoodenLocked = true;
  scene.gate->Data.RequiredHitCount = 1;
  scene.gate->woodenParent->SetActive(false);
  scene.gate->OnDesignEdit();
  EXPECT_TRUE(scene.gate->woodenParent->IsActiveSelf());
  EXPECT_EQ(scene.gate->gateImage->color, GateScene::kGray);
  scene.gate->Data.IsWoodenLocked = false;
  scene.gate->OnDesignEdit();
  EXPECT_FALSE(scene.gate->woodenParent->IsActiveSelf());
}

}  // namespace
}  // namespace Korvane::Gameplay::Gate
