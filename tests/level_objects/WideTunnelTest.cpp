/*
 * Drives a WideTunnel in a small world and checks what hits, experience and entry do to its
 * counters, segments, particles, collider and collectable groups. The TunnelScene callback changes
 * the tunnel before its first frame, so values used at the start, such as colours and open counts,
 * go in there, while thresholds and icons are set on the game data afterwards. The tests then call
 * HitContanct, AddXp or AdjustElementPosition directly and step the world where an effect needs
 * frames to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_layout/LevelEditor.h"
#include "tests/level_objects/TunnelScene.h"

namespace Korvane {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Vec3;
using testing::TunnelScene;

// The hits are fed in order; gathered is what still counts toward the next step, while pieces is
// the running total, which a step does not reduce.
struct CapacityCase {
  std::string name;
  std::vector<int> thresholds;
  std::vector<float> hits;
  int totalNumber;
  int capacityLevel;
  int gathered;
  int pieces;
};

class WideTunnelCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(WideTunnelCapacity, StepsOncePerHitAndDropsTheSurplus) {
  const CapacityCase& c = GetParam();
  TunnelScene scene(3, 1);
  scene.data->tunnelCapacityBoost = c.thresholds;
  for (const float hit : c.hits) {
    scene.tunnel->HitContanct(hit);
  }
  WideTunnel& tunnel = *scene.tunnel;
  EXPECT_EQ(tunnel.totalNumber, c.totalNumber);
  EXPECT_EQ(tunnel.tunnelCapacityLv, c.capacityLevel);
  EXPECT_EQ(tunnel.tunnelCapacityAmaount, c.gathered);
  EXPECT_EQ(tunnel.pieceCounter, c.pieces);
  EXPECT_EQ(tunnel.pieceCount->text, std::to_string(c.pieces));
  // Segments are switched on in order, each once.
  ASSERT_EQ(tunnel.enableTunnelPiece.size(), static_cast<std::size_t>(c.totalNumber));
  for (int i = 0; i < c.totalNumber; ++i) {
    EXPECT_EQ(tunnel.enableTunnelPiece[static_cast<std::size_t>(i)].Get(),
              scene.segments[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(scene.segments[static_cast<std::size_t>(i)]->IsActiveSelf());
  }
}

// Each hit is cut to a whole number, so 2.7 gathers 2 and 0.9 gathers 0. Under {3, 5, 7} a hit of
// 50 passes 3, takes one step and resets gathered to 0, though pieces still counts 50. With four
// thresholds of 1, both spare segments come on, the level ends at 3 and later hits change only
// pieces. With {1} the first hit steps and the other two pile up as gathered 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideTunnelCapacity,
    ::testing::Values(
        CapacityCase{"TruncatedAmountBelowTheThreshold", {3, 5, 7}, {2.7f}, 1, 0, 2, 2},
        CapacityCase{"AmountBelowOneAddsNothing", {3, 5, 7}, {0.9f}, 1, 0, 0, 0},
        CapacityCase{"ReachingTheThresholdSteps", {3, 5, 7}, {2.0f, 1.0f}, 2, 1, 0, 3},
        CapacityCase{"OneStepAndTheSurplusDropped", {3, 5, 7}, {50.0f}, 2, 1, 0, 50},
        CapacityCase{"EveryStepAfterTheLastSegmentAddsNothing",
                     {1, 1, 1, 1},
                     {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                     3,
                     3,
                     0,
                     5},
        CapacityCase{"ShortThresholdTableStopsStepping", {1}, {1.0f, 1.0f, 1.0f}, 2, 1, 2, 3}),
    [](const auto& test) { return test.param.name; });

// The first hit meets threshold 1 and reaches level 1, which has no entry; the three later hits
// meet the same gap, yet only one warning is logged.
TEST(WideTunnel, ShortThresholdTableIsNamedOnce) {
  TunnelScene scene(3, 1);
  scene.data->tunnelCapacityBoost = {1};
  for (int i = 0; i < 4; ++i) {
    scene.tunnel->HitContanct(1.0f);
  }
  EXPECT_EQ(scene.Warnings("tunnelCapacityBoost"), 1);
  // With every segment on, a missing threshold is no fault.
  TunnelScene full(1, 1);
  full.data->tunnelCapacityBoost = {};
  full.tunnel->HitContanct(1.0f);
  EXPECT_EQ(full.Warnings("tunnelCapacityBoost"), 0);
}

// The farthest the segment gets from its rest, over `seconds`.
float Reach(TunnelScene& scene, const SceneObject& segment, float seconds) {
  // Starting from zero means only movement toward positive z counts. The position is sampled once
  // per frame, so the true peak can fall between two samples, which is why callers check a range
  // and not one exact height.
  float reach = 0.0f;
  for (float t = 0.0f; t < seconds; t += scene.world.FrameTime()) {
    scene.world.Step();
    reach = std::max(reach, segment.transform.LocalPosition().z);
  }
  return reach;
}

TEST(WideTunnel, EveryHitNudgesTheNewestSegmentOutAndBack) {
  TunnelScene scene(3, 1);
  scene.data->tunnelCapacityBoost = {1, 1, 1};
  SceneObject& newest = *scene.segments[1];
  scene.tunnel->HitContanct(1.0f);
  const float reach = Reach(scene, newest, 0.6f);
  EXPECT_GE(reach, 1.25f - 1e-3f);
  EXPECT_LE(reach, 1.5f + 1e-3f);
  EXPECT_NEAR(newest.transform.LocalPosition().z, 0.0f, 1e-4f);
  EXPECT_NEAR(scene.segments[0]->transform.LocalPosition().z, 0.0f, 1e-6f);
  // A hit worth nothing still nudges.
  scene.tunnel->HitContanct(0.2f);
  EXPECT_GE(Reach(scene, newest, 0.6f), 1.25f - 1e-3f);
}

// Threshold 10 keeps the two hits, 6 together, below a step, so nothing refills the emptied list.
// Both hits find no segment to nudge, but share one warning.
TEST(WideTunnel, AHitWithNoSwitchedOnSegmentOnlyCounts) {
  TunnelScene scene(2, 1, [](WideTunnel& t) { t.enableTunnelPiece.clear(); });
  scene.data->tunnelCapacityBoost = {10};
  scene.tunnel->HitContanct(3.0f);
  scene.tunnel->HitContanct(3.0f);
  EXPECT_EQ(scene.tunnel->pieceCounter, 6);
  EXPECT_EQ(scene.Warnings("enableTunnelPiece"), 1);
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
}

struct ParticleCase {
  std::string name;
  std::vector<float> hitTimes;  // seconds after the tunnel started
  int particles;
};

class WideTunnelParticles : public ::testing::TestWithParam<ParticleCase> {};

TEST_P(WideTunnelParticles, AtMostOnePer0_75Seconds) {
  TunnelScene scene(2, 1);
  scene.data->tunnelCapacityBoost = {100};
  float now = 0.0f;
  for (const float at : GetParam().hitTimes) {
    // The times count from the start, so the wait is the gap since the previous hit: 0.8 and 1.2
    // step 0.8 s, then 0.4 s.
    scene.world.StepSeconds(at - now);
    now = at;
    scene.tunnel->HitContanct(1.0f);
  }
  EXPECT_EQ(static_cast<int>(scene.tunnel->allParticle.size()), GetParam().particles);
  // None has been out for 1.5 s yet.
  EXPECT_EQ(scene.world.FindService<platform::ObjectPool>()->Counts(scene.spark).out,
            GetParam().particles);
}

// The throttle also runs from the start, so a hit at 0.3 s gives no particle. After one at 0.8 s,
// a hit 0.4 s later falls inside the 0.75 s, while one 0.8 s later gives a second.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideTunnelParticles,
    ::testing::Values(ParticleCase{"NoneBeforeTheFirstThrottle", {0.3f}, 0},
                      ParticleCase{"TwoHitsWithinTheThrottleGiveOne", {0.8f, 1.2f}, 1},
                      ParticleCase{"AHitAfterTheThrottleGivesAnother", {0.8f, 1.6f}, 2}),
    [](const auto& test) { return test.param.name; });

TEST(WideTunnel, HitParticlePlaysUnderTheTunnelAndGoesBackAfter1_5Seconds) {
  TunnelScene scene(2, 1);
  scene.data->tunnelCapacityBoost = {100};
  scene.world.StepSeconds(0.8f);
  scene.tunnel->HitContanct(1.0f);
  platform::ParticleSystem& spark = *scene.tunnel->allParticle.front().Get();
  EXPECT_TRUE(spark.IsPlaying());
  EXPECT_EQ(spark.Owner().Parent(), &scene.tunnel->Owner());
  EXPECT_NEAR(spark.Owner().transform.LocalPosition().z, -0.4952365f, 1e-6f);
  auto& pool = *scene.world.FindService<platform::ObjectPool>();
  // 1.4 s is just short of the 1.5 s the particle stays out, and the further 0.2 s makes 1.6 s, so
  // the two counts bracket its return to the pool.
  scene.world.StepSeconds(1.4f);
  EXPECT_EQ(pool.Counts(scene.spark).out, 1);
  scene.world.StepSeconds(0.2f);
  EXPECT_EQ(pool.Counts(scene.spark).out, 0);
}

// No time passes between the hit and the entry, so the particle goes back through
// AdjustElementPosition itself and not through the 1.5 s delay.
TEST(WideTunnel, EntryReturnsEveryParticleStillOut) {
  TunnelScene scene(2, 1);
  scene.data->tunnelCapacityBoost = {100};
  scene.world.StepSeconds(0.8f);
  scene.tunnel->HitContanct(1.0f);
  scene.tunnel->AdjustElementPosition();
  EXPECT_TRUE(scene.tunnel->allParticle.empty());
  EXPECT_EQ(scene.world.FindService<platform::ObjectPool>()->Counts(scene.spark).out, 0);
}

struct XpCase {
  std::string name;
  std::vector<int> limits;
  std::vector<float> xp;  // one AddXp per entry, each bar tween let run out
  int level;
  float left;
  std::string text;
};

class WideTunnelXp : public ::testing::TestWithParam<XpCase> {};

// The level check comes when the bar tween ends, so each AddXp gets 0.2 s before the next.
// Experience is kept on the player, but the level on both player and tunnel, and the two must
// agree.
TEST_P(WideTunnelXp, LevelsUpAgainstTheLimitOfTheLevelEntered) {
  const XpCase& c = GetParam();
  TunnelScene scene(2, 1, [&c](WideTunnel& t) { t.Data.powerLimit = c.limits; });
  scene.tunnel->currentLevelText->text = "+0";
  for (const float xp : c.xp) {
    scene.tunnel->AddXp(xp);
    scene.world.StepSeconds(0.2f);
  }
  EXPECT_EQ(scene.tunnel->tunnelLevel, c.level);
  EXPECT_FLOAT_EQ(scene.player->playerTunnelLevel, static_cast<float>(c.level));
  EXPECT_FLOAT_EQ(scene.player->wideTunnelXp, c.left);
  EXPECT_EQ(scene.tunnel->currentLevelText->text, c.text);
}

// Reaching the current level's limit raises the level, and then the limit of the new level is
// taken off, never below 0. With {3, 5, 7}, 4 reaches 3 and 4 - 5 leaves 0, while 9 leaves 4. With
// {3, 2, 7}, 10 rises to level 1 and leaves 8, which reaches 2, so it rises again and leaves 8 - 7
// = 1. The last entry can be entered but not passed: {3, 5} stays at level 1 and gathers 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideTunnelXp,
    ::testing::Values(XpCase{"TwoOfThreeStayAtLevelZero", {3, 5, 7}, {1, 1}, 0, 2.0f, "+0"},
                      XpCase{"TheThirdRaisesTheLevel", {3, 5, 7}, {1, 1, 1}, 1, 0.0f, "+1"},
                      XpCase{"OvershootIsLost", {3, 5, 7}, {4}, 1, 0.0f, "+1"},
                      XpCase{"SurplusBeyondTheNextLimitCarries", {3, 5, 7}, {9}, 1, 4.0f, "+1"},
                      XpCase{"TwoLevelsInOneCheck", {3, 2, 7}, {10}, 2, 1.0f, "+2"},
                      XpCase{"NoLevelPastTheLastEntry", {3, 5}, {3, 5, 5}, 1, 10.0f, "+1"},
                      XpCase{"EmptyTableNeverLevels", {}, {5}, 0, 5.0f, "+0"},
                      XpCase{"ZeroLimitsStopAtTheTableEnd", {0, 0, 0}, {0}, 2, 0.0f, "+2"}),
    [](const auto& test) { return test.param.name; });

// With a single limit of 4, 1 experience fills a quarter. Five more make 6, but there is no second
// entry to rise to, so the level stays 0 and the bar reads 1, not 6 / 4 = 1.5.
TEST(WideTunnel, BarFillsTowardTheCurrentLimitAndTheShortTableIsNamedOnce) {
  TunnelScene scene(2, 1, [](WideTunnel& t) { t.Data.powerLimit = {4}; });
  scene.tunnel->AddXp(1.0f);
  scene.world.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(scene.tunnel->imageWeaponProgressBar->FillAmount(), 0.25f);
  for (int i = 0; i < 5; ++i) {
    scene.tunnel->AddXp(1.0f);
    scene.world.StepSeconds(0.2f);
  }
  EXPECT_EQ(scene.tunnel->tunnelLevel, 0);
  EXPECT_FLOAT_EQ(scene.tunnel->imageWeaponProgressBar->FillAmount(), 1.0f);
  EXPECT_EQ(scene.Warnings("powerLimit"), 1);
}

// 1 experience meets the limit at once, yet 0.1 s later the level is still 0. Code that reads
// tunnelLevel straight after AddXp gets the old value.
TEST(WideTunnel, LevelUpWaitsForTheBar) {
  TunnelScene scene(2, 1, [](WideTunnel& t) { t.Data.powerLimit = {1, 5}; });
  scene.tunnel->AddXp(1.0f);
  scene.world.StepSeconds(0.1f);
  EXPECT_EQ(scene.tunnel->tunnelLevel, 0);
  scene.world.StepSeconds(0.1f);
  EXPECT_EQ(scene.tunnel->tunnelLevel, 1);
}

struct IconCase {
  std::string name;
  float playerTunnelLevel;
  std::string icon;
};

class WideTunnelIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(WideTunnelIcon, EntryShowsTheClampedCircleIcon) {
  TunnelScene scene(2, 1);
  scene.data->cirlceIcon = {"circle 0", "circle 1", "circle 2"};
  scene.player->playerTunnelLevel = GetParam().playerTunnelLevel;
  scene.tunnel->AdjustElementPosition();
  EXPECT_EQ(scene.tunnel->currentCircleImage->sprite, GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, WideTunnelIcon,
                         ::testing::Values(IconCase{"Negative", -3.0f, "circle 0"},
                                           IconCase{"Truncated", 1.9f, "circle 1"},
                                           IconCase{"Last", 2.0f, "circle 2"},
                                           IconCase{"BeyondTheLast", 7.0f, "circle 2"}),
                         [](const auto& test) { return test.param.name; });

// 1 experience reaches the first limit, and the limit of level 1 then takes it to 0, so just one
// level is gained. The icon must be chosen after the player's level is updated, or it would still
// be circle 0.
TEST(WideTunnel, LevelUpShowsTheIconOfTheNewPlayerLevel) {
  TunnelScene scene(2, 1, [](WideTunnel& t) { t.Data.powerLimit = {1, 1, 1}; });
  scene.data->cirlceIcon = {"circle 0", "circle 1"};
  scene.tunnel->AddXp(1.0f);
  scene.world.StepSeconds(0.2f);
  EXPECT_EQ(scene.tunnel->currentCircleImage->sprite, "circle 1");
}

struct ColourCase {
  std::string name;
  std::vector<std::string> names;
  std::vector<std::string> placed;
};

class WideTunnelColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(WideTunnelColours, NamesPickTheGroupTemplate) {
  const ColourCase& c = GetParam();
  TunnelScene scene(4, 1, [&c](WideTunnel& t) { t.Data.collectableCollor = c.names; });
  ASSERT_EQ(scene.tunnel->collectables.size(), c.placed.size());
  for (std::size_t i = 0; i < c.placed.size(); ++i) {
    EXPECT_EQ(scene.GroupColour(i), c.placed[i]) << "segment " << i;
  }
}

// Names must match exactly, including case and spaces: "red" and "Green" repeat the Red before
// them, and "ORANGE " in first place has no previous colour to repeat, so it becomes Blue.
// Segments past the end of the list take its last entry, so {YELLOW, RED} gives Red for segments 1
// to 3.
INSTANTIATE_TEST_SUITE_P(Cases, WideTunnelColours,
                         ::testing::Values(ColourCase{"EachName",
                                                      {"BLUE", "YELLOW", "ORANGE", "RED"},
                                                      {"Blue", "Yellow", "Orange", "Red"}},
                                           ColourCase{"UnknownNamesRepeatThePrevious",
                                                      {"RED", "red", "Green", "YELLOW"},
                                                      {"Red", "Red", "Red", "Yellow"}},
                                           ColourCase{"AnUnknownFirstNameIsBlue",
                                                      {"ORANGE ", "ORANGE", "", "BLUE"},
                                                      {"Blue", "Orange", "Orange", "Blue"}},
                                           ColourCase{"AShortListRepeatsItsLast",
                                                      {"YELLOW", "RED"},
                                                      {"Yellow", "Red", "Red", "Red"}}),
                         [](const auto& test) { return test.param.name; });

// A group hangs below its segment through the pivot copy and that copy's Anchor child, so it moves
// and hides with the segment. The pivot and group lists both follow segment order, so one index
// serves for all.
TEST(WideTunnel, GroupsSitAtTheAnchorOfEverySegmentsPivotCopy) {
  TunnelScene scene(3, 2);
  ASSERT_EQ(scene.tunnel->itemSpawnerPivot.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SceneObject& copy = *scene.tunnel->itemSpawnerPivot[i].Get();
    EXPECT_EQ(copy.name, WideTunnel::kPivotCopyName);
    EXPECT_EQ(copy.Parent(), scene.segments[i]);
    EXPECT_EQ(scene.Group(i).Owner().Parent(), copy.FindChild("Anchor"));
  }
  // The switched-off segments hold theirs too, hidden with them.
  EXPECT_FALSE(scene.Group(2).Owner().IsActiveInHierarchy());
}

struct OpenCase {
  std::string name;
  std::vector<int> counts;
  std::vector<int> opened;
};

class WideTunnelOpenCounts : public ::testing::TestWithParam<OpenCase> {};

TEST_P(WideTunnelOpenCounts, EachGroupTakesItsSegmentsCount) {
  const OpenCase& c = GetParam();
  TunnelScene scene(3, 4, [&c](WideTunnel& t) { t.Data.collectablesToOpenPerSegment = c.counts; });
  for (std::size_t i = 0; i < c.opened.size(); ++i) {
    EXPECT_EQ(scene.Group(i).maxOpenLimit, c.opened[i]) << "segment " << i;
  }
  // One warning covers the whole list, however many entries it lacks: {2} is two short and {}
  // three short, and both expect 1.
  EXPECT_EQ(scene.Warnings("collectablesToOpenPerSegment"),
            c.counts.size() < c.opened.size() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WideTunnelOpenCounts,
                         ::testing::Values(OpenCase{"OnePerSegment", {1, 2, 3}, {1, 2, 3}},
                                           OpenCase{"AShortListRepeatsItsLast", {2}, {2, 2, 2}},
                                           OpenCase{"AnEmptyListOpensWholeGroups", {}, {4, 4, 4}}),
                         [](const auto& test) { return test.param.name; });

TEST(WideTunnel, ColliderFitsTheMeshes) {
  TunnelScene scene(2, 1);
  scene.tunnel->AdjustColliderSize();
  // Unit slot planes at local z 0, 0.5 and 1 and the one unit box switched on, at slot 0.
  EXPECT_EQ(scene.collider->Center(), Vec3(0.0f, 0.0f, 0.5f));
  // Along z the planes span -0.5 to 1.5, a length of 2 with its middle at 0.5, and 0.12 is added
  // to that. The height of 1 comes from the box. The width of 3 is not the meshes' own width of 1,
  // so the collider is deliberately compared with more than their plain bounds.
  const Vec3 size = scene.collider->Size();
  EXPECT_FLOAT_EQ(size.x, 3.0f);
  EXPECT_FLOAT_EQ(size.y, 1.0f);
  EXPECT_FLOAT_EQ(size.z, 2.0f + 0.12f);
}

TEST(WideTunnel, EntryGrowsRaisesAndSlidesEverySwitchedOnSegment) {
  TunnelScene scene(3, 1);
  scene.data->tunnelCapacityBoost = {1, 1};
  scene.tunnel->HitContanct(1.0f);
  scene.tunnel->AdjustElementPosition();
  EXPECT_FLOAT_EQ(scene.tunnel->Owner().transform.Position().y, 0.83f);
  EXPECT_FALSE(scene.tunnel->pieceCount->IsEnabled());
  EXPECT_TRUE(scene.gate->IsActiveSelf());
  // The gate goes into the slot whose index is the number of segments on, right behind the last of
  // them: one hit makes 2 on, so slot 2.
  EXPECT_EQ(scene.gate->Parent(), scene.slots[2]);
  EXPECT_EQ(scene.gate->transform.LocalPosition(), Vec3(0.0f, -0.159f, 0.0f));
  for (SceneObject* slot : scene.slots) {
    const auto& renderer = *slot->FindComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(1), scene.tunnel->conveyorMaterial);
    EXPECT_EQ(renderer.SharedMaterial(0)->name, "Floor");
  }
  // The move toward (0, 0, 2) starts again on every step of the growth, so it ends 1 s after.
  scene.world.StepSeconds(2.1f);
  EXPECT_NEAR(scene.body->transform.LocalScale().x, 5.0f, 1e-3f);
  EXPECT_NEAR(scene.body->transform.LocalPosition().z, 2.0f, 1e-3f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(scene.segments[static_cast<std::size_t>(i)]->transform.LocalPosition().z, 0.754f,
                1e-4f);
  }
  EXPECT_NEAR(scene.segments[2]->transform.LocalPosition().z, 0.0f, 1e-6f);
}

// A material list shorter than two is grown: an empty one gets null at 0 and the conveyor at 1,
// and a list of one keeps "Only" at 0 with the conveyor after it.
TEST(WideTunnel, EntryPutsTheConveyorInTheSecondSlotOfRenderersWithFewerSlots) {
  TunnelScene scene(2, 1);
  scene.slots[0]->FindComponent<platform::MeshRenderer>()->SetSharedMaterials({});
  scene.slots[1]->FindComponent<platform::MeshRenderer>()->SetSharedMaterials(
      {std::make_shared<platform::Material>("Only")});
  scene.tunnel->AdjustElementPosition();
  const auto& none = *scene.slots[0]->FindComponent<platform::MeshRenderer>();
  const auto& one = *scene.slots[1]->FindComponent<platform::MeshRenderer>();
  ASSERT_EQ(none.MaterialCount(), 2u);
  EXPECT_EQ(none.SharedMaterial(0), nullptr);
  EXPECT_EQ(none.SharedMaterial(1), scene.tunnel->conveyorMaterial);
  ASSERT_EQ(one.MaterialCount(), 2u);
  EXPECT_EQ(one.SharedMaterial(0)->name, "Only");
  EXPECT_EQ(one.SharedMaterial(1), scene.tunnel->conveyorMaterial);
}

// Three steps put all four segments on. The swing's sign goes by index, 45 for even and -45 for
// odd, and the opening delay is 0.05 s times the index, so group 3 waits 0.15 s.
TEST(WideTunnel, GroupsSwingByTheirPlaceInTheListAndOpenStaggered) {
  TunnelScene scene(4, 1);
  scene.data->tunnelCapacityBoost = {1, 1, 1};
  for (int i = 0; i < 3; ++i) {
    scene.tunnel->HitContanct(1.0f);
  }
  scene.tunnel->AdjustElementPosition();
  scene.world.StepSeconds(0.55f);
  const std::vector<float> swing{45.0f, -45.0f, 45.0f, -45.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(scene.Group(i).rotationAmaount, swing[i]) << "group " << i;
    EXPECT_NEAR(scene.Group(i).waitTime, 0.05f * static_cast<float>(i), 1e-6f) << "group " << i;
  }
}

// Removing the end slot leaves entries 0 and 1. With both segments on the gate would take entry 2,
// so it falls back to slot 1 and logs a warning.
TEST(WideTunnel, ShortMaterialPieceTableEndsAtItsLastEntry) {
  TunnelScene scene(2, 1, [](WideTunnel& t) { t.materialTunnelPiece.pop_back(); });
  scene.data->tunnelCapacityBoost = {1};
  scene.tunnel->HitContanct(1.0f);
  scene.tunnel->AdjustElementPosition();
  EXPECT_EQ(scene.gate->Parent(), scene.slots[1]);
  EXPECT_EQ(scene.Warnings("materialTunnelPiece"), 1);
}

TEST(WideTunnel, EntryPlacesThePivotCopiesUnderTheExitPiece) {
  TunnelScene scene(2, 1);
  scene.data->tunnelCapacityBoost = {1};
  scene.tunnel->HitContanct(1.0f);
  // All segments on: the exit piece is the end slot; give it a pivot copy of its own.
  SceneObject& extra = scene.world.Copy(*scene.tunnel->parentPivot, scene.slots[2]);
  scene.tunnel->AdjustElementPosition();
  // Only the copy under the exit slot moves, to z -0.35; the one in segment 1, under slot 1, stays
  // at its origin.
  EXPECT_EQ(extra.transform.LocalPosition(), Vec3(0.0f, 0.0f, -0.35f));
  EXPECT_EQ(scene.tunnel->itemSpawnerPivot[1]->transform.LocalPosition(), Vec3(0.0f));
}

TEST(WideTunnel, ParametersRoundTripAndPartialTextKeepsTheRest) {
  TunnelScene scene(2, 1);
  WideTunnel& tunnel = *scene.tunnel;
  tunnel.Data = {.collectablesToOpenPerSegment = {1, 2},
                 .powerLimit = {3, 5},
                 .collectableCollor = {"RED", "BLUE"}};
  const std::string saved = tunnel.SaveParameters();
  EXPECT_NE(saved.find("\n  \"powerLimit\""), std::string::npos);
  // Clearing the data first means the lists compared below can only come from the saved text.
  tunnel.Data = {};
  tunnel.LoadParameters(saved);
  EXPECT_EQ(tunnel.Data.powerLimit, (std::vector<int>{3, 5}));
  EXPECT_EQ(tunnel.Data.collectableCollor, (std::vector<std::string>{"RED", "BLUE"}));
  // A key in the text replaces its list instead of adding to it, so {3, 5} becomes {8}, and an
  // absent key leaves its list alone.
  tunnel.LoadParameters(R"({"powerLimit": [8]})");
  EXPECT_EQ(tunnel.Data.powerLimit, (std::vector<int>{8}));
  EXPECT_EQ(tunnel.Data.collectablesToOpenPerSegment, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Korvane
