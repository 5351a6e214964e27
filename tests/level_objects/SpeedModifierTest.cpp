/*
 * Checks a speed zone in two ways: how its multiplier becomes the look of its material in the
 * first frame, and how the record holding that multiplier is saved to and loaded from JSON. The
 * scene builds the zone without stepping, so a look test can set the multiplier first and then
 * step once. The save and load tests call those methods directly and need no step.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "level_objects/SpeedModifier.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace Korvane {
namespace {

using platform::Color;
using platform::LogLevel;
using platform::SceneObject;
using platform::Vec4;

// All three colours differ, so the main colour alone tells which one was applied, or that none
// was.
constexpr Color kNegative{0.1f, 0.9f, 0.2f, 1.0f};
constexpr Color kPositive{0.9f, 0.2f, 0.1f, 1.0f};
constexpr Color kPlain{0.5f, 0.5f, 0.5f, 1.0f};

// A zone whose renderer shares the given material, started in the first frame.
struct ZoneScene {
  platform::testing::TestWorld world;
  SpeedModifier* zone = nullptr;
  platform::MeshRenderer* renderer = nullptr;
  std::shared_ptr<platform::Material> shared;

  explicit ZoneScene(bool withColors = true, bool withRenderer = true) {
    shared = std::make_shared<platform::Material>("Zone", kPlain);
    if (withColors) {
      shared->SetColor(SpeedModifier::kNegativeColorProperty, kNegative);
      shared->SetColor(SpeedModifier::kPositiveColorProperty, kPositive);
    }
    platform::World::BuildScope scope(world);
    SceneObject& root = world.CreateObject("Zone");
    zone = &root.AddComponent<SpeedModifier>();
    // The renderer is made and given the material even when the zone gets no reference to it, so a
    // test can check that it stayed untouched.
    renderer = &world.CreateObject("Plane", &root).AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterials({shared});
    if (withRenderer) {
      zone->ModifierRenderer = *renderer;
    }
  }
  // Gives whatever sits in slot 0 now: the shared material before the zone starts, and the
  // renderer's own one after that has taken its place.
  const platform::Material& Shown() const { return *renderer->SharedMaterial(0); }
};

struct LookCase {
  std::string name;
  float multiplier;
  float tilingY;
  Color color;
};

class SpeedZoneLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(SpeedZoneLook, StartSetsItsOwnMaterialByTheMultiplier) {
  const LookCase& c = GetParam();
  ZoneScene scene;
  // This has to come before the step, because the material takes the multiplier in the first
  // frame.
  scene.zone->Data.Multiplier = c.multiplier;
  scene.world.Step();
  const platform::Material& shown = scene.Shown();
  EXPECT_EQ(shown.FindFloat(SpeedModifier::kSpeedProperty), c.multiplier);
  EXPECT_EQ(shown.FindVector(SpeedModifier::kTilingProperty), Vec4(1.0f, c.tilingY, 0.0f, 0.0f));
  EXPECT_EQ(shown.MainColor(), c.color);
  EXPECT_TRUE(scene.renderer->HasOwnMaterial(0));
  EXPECT_EQ(scene.shared->MainColor(), kPlain) << "the shared material is left alone";
}

// Above zero the material gets the negative colour and a tiling of -1; at zero or below, the
// positive colour and +1. The colour names therefore run against the sign of the multiplier: 2
// takes kNegative, -2 takes kPositive.
INSTANTIATE_TEST_SUITE_P(
    Multipliers, SpeedZoneLook,
    ::testing::Values(LookCase{"DefaultOneTakesTheNegativeColour", 1.0f, -1.0f, kNegative},
                      LookCase{"FasterTwo", 2.0f, -1.0f, kNegative},
                      LookCase{"SlowerMinusTwo", -2.0f, 1.0f, kPositive},
                      LookCase{"ZeroCountsAsNotAboveZero", 0.0f, 1.0f, kPositive}),
    [](const auto& test) { return test.param.name; });

TEST(SpeedModifier, TheRecordStartsAtOne) {
  EXPECT_EQ(SpeedModifier::PrefabData{}.Multiplier, 1.0f);
}

TEST(SpeedModifier, SavesItsRecordPrettyPrintedUnderTheFieldName) {
  ZoneScene scene;
  scene.zone->Data.Multiplier = 2.5f;
  // The exact text counts: two spaces of indent, the field name as key and no newline at the end.
  EXPECT_EQ(scene.zone->SaveParameters(), "{\n  \"Multiplier\": 2.5\n}");
}

struct RoundTripCase {
  std::string name;
  float value;
};

class SpeedRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SpeedRecordRoundTrip, ReadsBackTheSameFloat) {
  const float value = GetParam().value;
  ZoneScene from;
  from.zone->Data.Multiplier = value;
  const std::string text = from.zone->SaveParameters();
  ZoneScene to;
  to.zone->LoadParameters(text);
  // The bits are compared because == calls 0.0 and -0.0 equal and would miss a lost sign. A value
  // such as a third also needs enough digits in the text to name one float; nine significant
  // digits suffice.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(to.zone->Data.Multiplier),
            std::bit_cast<std::uint32_t>(value))
      << text;
  EXPECT_EQ(to.world.Log().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SpeedRecordRoundTrip,
    ::testing::Values(RoundTripCase{"One", 1.0f}, RoundTripCase{"Two", 2.0f},
                      RoundTripCase{"MinusTwo", -2.0f}, RoundTripCase{"Tenth", 0.1f},
                      RoundTripCase{"Third", 1.0f / 3.0f}, RoundTripCase{"Zero", 0.0f},
                      RoundTripCase{"MinusZero", -0.0f},
                      RoundTripCase{"SmallestNormal", std::numeric_limits<float>::min()},
                      RoundTripCase{"SmallestSubnormal", std::numeric_limits<float>::denorm_min()},
                      RoundTripCase{"Largest", std::numeric_limits<float>::max()},
                      RoundTripCase{"MostNegative", std::numeric_limits<float>::lowest()}),
    [](const auto& test) { return test.param.name; });

// An empty `logged` means the log is not checked, and `level` then has no effect.
struct LoadCase {
  std::string name;
  std::string json;
  float multiplier;
  LogLevel level;
  std::string logged;
};

class SpeedRecordLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SpeedRecordLoad, OverwritesWhatTheTextNamesAndRefusesWhatItCannotHold) {
  const LoadCase& c = GetParam();
  ZoneScene scene;
  // -3 occurs in none of the texts, so finding it afterwards shows that the load left the value
  // alone.
  scene.zone->Data.Multiplier = -3.0f;
  scene.zone->LoadParameters(c.json);
  EXPECT_EQ(scene.zone->Data.Multiplier, c.multiplier);
  if (!c.logged.empty()) {
    EXPECT_TRUE(scene.world.Log().Contains(c.level, c.logged));
  }
}

// A refused text changes nothing: 1e39 is valid JSON but lies above the largest float, about
// 3.4e38, so -3 stays. An unknown member is no reason to refuse: the 4 beside it is still taken,
// and a warning names the extra one.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpeedRecordLoad,
    ::testing::Values(LoadCase{"Named", R"({"Multiplier": 2})", 2.0f, LogLevel::Error, ""},
                      LoadCase{"Negative", R"({"Multiplier": -0.5})", -0.5f, LogLevel::Error, ""},
                      LoadCase{"EmptyObjectKeepsTheValue", "{}", -3.0f, LogLevel::Error, ""},
                      LoadCase{"EmptyTextKeepsTheValue", "", -3.0f, LogLevel::Error, ""},
                      LoadCase{"UnknownMemberIsSkipped", R"({"Multiplier": 4, "Speed": 9})", 4.0f,
                               LogLevel::Warning, "Speed"},
                      LoadCase{"TextForANumberIsRefused", R"({"Multiplier": "fast"})", -3.0f,
                               LogLevel::Error, "keeps its template values"},
                      LoadCase{"BeyondAFloatIsRefused", R"({"Multiplier": 1e39})", -3.0f,
                               LogLevel::Error, "keeps its template values"},
                      LoadCase{"NotJsonIsRefused", R"({"Multiplier": )", -3.0f, LogLevel::Error,
                               "keeps its template values"}),
    [](const auto& test) { return test.param.name; });

TEST(SpeedModifier, WithoutARendererItWarnsAndKeepsItsRecord) {
  ZoneScene scene(true, false);
  scene.zone->Data.Multiplier = 2.0f;
  scene.world.Step();
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "has no renderer"));
  EXPECT_FALSE(scene.renderer->HasOwnMaterial(0));
  EXPECT_EQ(scene.zone->Data.Multiplier, 2.0f);
}

TEST(SpeedModifier, AMaterialWithoutTheColourWarnsAndKeepsItsColour) {
  // The default multiplier of 1 asks for the negative colour, which this material lacks. The
  // missing colour must not stop the rest: the speed is still written.
  ZoneScene scene(false);
  scene.world.Step();
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "_Negative_Color"));
  EXPECT_EQ(scene.Shown().MainColor(), kPlain);
  EXPECT_EQ(scene.Shown().FindFloat(SpeedModifier::kSpeedProperty), 1.0f);
}

}  // namespace
}  // namespace Korvane
