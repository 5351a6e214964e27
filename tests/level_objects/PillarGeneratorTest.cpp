/*
 * Checks how pillars are scattered along a strip: a slot is filled when a random draw beats the
 * threshold, and further draws place and size the pillar. The scene sets threshold, bounds and
 * template but does not step, so a test can still seed or replace the random source. Scatter then
 * runs a frame and reads the pillars back as children of the generator, in local terms, so the
 * strip's own offset does not enter the numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "level_objects/PillarGenerator.h"
#include "platform/core/Template.h"
#include "platform/services/ScriptedRandom.h"
#include "platform/testing/TestWorld.h"

namespace Korvane {
namespace {

using platform::LogLevel;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A column whose template turns and lifts it, so the generator's own placement shows.
platform::TemplateRef ColumnTemplate() {
  return platform::MakeTemplate("Column", [](platform::World& world) -> SceneObject& {
    SceneObject& column = world.CreateObject("Column");
    column.transform.SetLocalPosition({9.0f, 9.0f, 9.0f});
    column.transform.SetLocalEuler({0.0f, 30.0f, 0.0f});
    return column;
  });
}

// Equality is exact on every float, so comparing whole lists allows no rounding.
struct Placed {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  friend bool operator==(const Placed&, const Placed&) = default;
};

// A generator at a world offset, started in the first frame.
struct StripScene {
  platform::testing::TestWorld world;
  PillarGenerator* generator = nullptr;

  StripScene(float treshold, Vec3 bounds, bool withPillar = true) {
    platform::World::BuildScope scope(world);
    SceneObject& root = world.CreateObject("Strip");
    root.transform.SetPosition({-8.0f, 0.0f, 40.0f});
    generator = &root.AddComponent<PillarGenerator>();
    generator->treshold = treshold;
    generator->bounds = bounds;
    if (withPillar) {
      generator->Pillar = ColumnTemplate();
    }
  }

  std::vector<Placed> Scatter() {
    // The draws are made during this step, so a seed or a scripted source has to be in place
    // before it.
    world.Step();
    std::vector<Placed> placed;
    for (const platform::Transform* pillar : generator->Owner().transform.Children()) {
      placed.push_back({pillar->LocalPosition(), pillar->LocalRotation(), pillar->LocalScale()});
    }
    return placed;
  }
};

struct SlotCase {
  std::string name;
  float length;
  int slots;
};

class PillarSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(PillarSlots, OneSlotPerWholeUnitOfLength) {
  const SlotCase& c = GetParam();
  StripScene scene(0.5f, {1.0f, 0.0f, c.length});
  EXPECT_EQ(scene.generator->SlotCount(), c.slots);
}

// Slots sit at the whole numbers from 0 up to but not including the length, so 3.5 gives 0, 1, 2,
// 3 and 3.0 gives 0, 1, 2. Half below the cap still rounds up to the cap itself. Infinity and NaN
// have no int value, so both must be caught before the length is converted.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PillarSlots,
    ::testing::Values(SlotCase{"ThreeAndAHalfGivesZeroToThree", 3.5f, 4},
                      SlotCase{"WholeThreeGivesZeroToTwo", 3.0f, 3}, SlotCase{"Tenth", 0.1f, 1},
                      SlotCase{"Zero", 0.0f, 0}, SlotCase{"Negative", -2.0f, 0},
                      SlotCase{"NaN", kNaN, 0},
                      SlotCase{"JustBelowTheCap", PillarGenerator::kMaxSlots - 0.5f,
                               PillarGenerator::kMaxSlots},
                      SlotCase{"HugeStopsAtTheCap", 1e9f, PillarGenerator::kMaxSlots},
                      SlotCase{"InfiniteStopsAtTheCap", kInfinity, PillarGenerator::kMaxSlots}),
    [](const auto& test) { return test.param.name; });

// Draws per slot: the chance, then for a filled slot x, depth and width, in that order.
TEST(PillarGenerator, PlacesEachPillarFromItsDrawsInOrder) {
  StripScene scene(0.5f, {2.0f, 0.0f, 3.5f});
  auto random = std::make_shared<platform::ScriptedRandom>();
  // An empty slot takes its chance draw and no more, a filled one takes four: 4 + 1 + 4 + 1 = 10
  // draws. One draw more or less in a slot would shift the meaning of all later ones.
  for (const float draw : {0.9f, 0.7f, 0.4f, 3.25f,   // slot 0
                           0.5f,                      // slot 1: not above the threshold
                           0.51f, -5.0f, 1.0f, 4.0f,  // slot 2: x beyond the strip is clamped
                           0.2f}) {                   // slot 3
    random->QueueFloat(draw);
  }
  scene.world.SetService<platform::RandomSource>(random);

  const Quat identity(1.0f, 0.0f, 0.0f, 0.0f);
  // x and width are used as drawn, while depth is a fraction of 5 downwards: 0.4 gives y -2 and
  // 1.0 gives -5. The x draw of -5 is held to -2, the strip's edge. The slot number becomes z, and
  // the width goes into x and z of the scale. The template's (9, 9, 9) and its 30 degree turn must
  // not remain.
  const std::vector<Placed> expected = {
      {{0.7f, -2.0f, 0.0f}, identity, {3.25f, 1.0f, 3.25f}},
      {{-2.0f, -5.0f, 2.0f}, identity, {4.0f, 1.0f, 4.0f}},
  };
  EXPECT_EQ(scene.Scatter(), expected);
  for (const platform::Transform* pillar : scene.generator->Owner().transform.Children()) {
    EXPECT_EQ(pillar->Owner().name, "Column(Clone)");
  }
}

TEST(PillarGenerator, EveryPillarLiesInItsOwnSlotWithinTheStrip) {
  StripScene scene(0.3f, {1.5f, 7.0f, 200.0f});
  const std::vector<Placed> placed = scene.Scatter();
  // Without this, a run that placed nothing would pass the loop below unchecked.
  ASSERT_FALSE(placed.empty());
  std::set<float> slots;
  for (const Placed& pillar : placed) {
    const Vec3 at = pillar.position;
    EXPECT_GE(at.x, -1.5f);
    EXPECT_LE(at.x, 1.5f);
    // The depth range is 0 to -5 here although the bounds' y is 7: that value has no part in it.
    EXPECT_GE(at.y, -5.0f);
    EXPECT_LE(at.y, 0.0f);
    EXPECT_EQ(at.z, std::floor(at.z));
    EXPECT_GE(at.z, 0.0f);
    EXPECT_LT(at.z, 200.0f);
    EXPECT_TRUE(slots.insert(at.z).second) << "two pillars on slot " << at.z;
    EXPECT_GE(pillar.scale.x, 3.0f);
    EXPECT_LE(pillar.scale.x, 4.0f);
    EXPECT_EQ(pillar.scale.z, pillar.scale.x);
    EXPECT_EQ(pillar.scale.y, 1.0f);
  }
}

TEST(PillarGenerator, TheSameSeedScattersTheSamePillars) {
  // Each call builds a fresh world, so equal results come from the seed and not from state left by
  // the run before.
  auto scatter = [](std::uint64_t seed) {
    StripScene scene(0.5f, {2.0f, 0.0f, 50.0f});
    scene.world.Random().Seed(seed);
    return scene.Scatter();
  };
  EXPECT_EQ(scatter(7), scatter(7));
  EXPECT_NE(scatter(7), scatter(8));
}

struct ThresholdCase {
  std::string name;
  float treshold;
  int pillars;
};

class PillarThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(PillarThreshold, ASlotIsFilledWhenTheDrawBeatsTheThreshold) {
  const ThresholdCase& c = GetParam();
  StripScene scene(c.treshold, {2.0f, 0.0f, 40.0f});
  EXPECT_EQ(static_cast<int>(scene.Scatter().size()), c.pillars);
}

// The draw has to be strictly above the threshold. A draw does not exceed 1, and an ordering
// comparison with NaN is false, so both of those rows leave all 40 slots empty.
INSTANTIATE_TEST_SUITE_P(Thresholds, PillarThreshold,
                         ::testing::Values(ThresholdCase{"ZeroFillsEverySlot", 0.0f, 40},
                                           ThresholdCase{"OneFillsNone", 1.0f, 0},
                                           ThresholdCase{"NaNFillsNone", kNaN, 0}),
                         [](const auto& test) { return test.param.name; });

struct DesignErrorCase {
  std::string name;
  float treshold;
  Vec3 bounds;
  bool withPillar;
  std::string warning;
};

class PillarDesignError : public ::testing::TestWithParam<DesignErrorCase> {};

TEST_P(PillarDesignError, WarnsAndPlacesNothingItCannot) {
  const DesignErrorCase& c = GetParam();
  StripScene scene(c.treshold, c.bounds, c.withPillar);
  const std::size_t placed = scene.Scatter().size();
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, c.warning));
  // Rows with a pillar are checked for their warning alone, since such a strip may still be
  // filled.
  if (!c.withPillar) {
    EXPECT_EQ(placed, 0u);
  }
}

// The TooLong row leaves the pillar out, so its warning has to come even when nothing can be
// placed, and the test does not make thousands of columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, PillarDesignError,
    ::testing::Values(DesignErrorCase{"NoPillar", 0.5f, {1, 0, 10}, false, "has no pillar"},
                      DesignErrorCase{"TooLong", 0.5f, {1, 0, 1e9f}, false, "stops at 10000 slots"},
                      DesignErrorCase{
                          "NaNLength", 0.5f, {1, 0, kNaN}, true, "NaN length gives no slots"},
                      DesignErrorCase{"NaNWidth", 0.5f, {kNaN, 0, 3}, true, "NaN width"},
                      DesignErrorCase{"ThresholdAboveOne", 1.5f, {1, 0, 3}, true, "outside 0..1"},
                      DesignErrorCase{"ThresholdNaN", kNaN, {1, 0, 3}, true, "outside 0..1"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane
