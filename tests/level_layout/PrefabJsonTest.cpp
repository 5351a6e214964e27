/*
 * Checks the saving of a record as JSON and the loading of such text into a record. Sample has a
 * member of each kind the tests need and lists them in Fields, which gives both directions the
 * names, the order and the allowed range of the enum. Loading changes the members the text names
 * and keeps the others, but a refused text must leave the whole record as it was. Messages go to
 * the log of the running world, so each test creates a TestWorld before it loads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "level_layout/PrefabJson.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Tools::LevelEditor {
namespace {

using platform::LogLevel;
using platform::testing::TestWorld;

enum class Kind : std::int32_t { FIRST, SECOND, THIRD };

struct Sample {
  float Multiplier = 1.5f;
  std::int32_t RequiredHitCount = 3;
  Kind Type = Kind::SECOND;
  bool canRightMove = true;
  std::string Label = "gate";
  std::vector<std::int32_t> Steps{1, 2};
  platform::Vec3 Offset{0.0f, 1.0f, 0.0f};

  // The order of this list is the order in the saved text. The two numbers after Type are the
  // lowest and highest value accepted on loading, so an enumerator added to Kind needs a higher
  // upper bound here.
  static constexpr auto Fields() {
    return std::tuple{Field("Multiplier", &Sample::Multiplier),
                      Field("RequiredHitCount", &Sample::RequiredHitCount),
                      Field("Type", &Sample::Type, 0, 2),
                      Field("canRightMove", &Sample::canRightMove),
                      Field("Label", &Sample::Label),
                      Field("Steps", &Sample::Steps),
                      Field("Offset", &Sample::Offset)};
  }
  // Compares every member exactly, floats included, so a round trip must bring back the same
  // values and not merely close ones.
  bool operator==(const Sample&) const = default;
};

TEST(PrefabJson, SavesEveryMemberInDeclarationOrderOneALineAndReadsBackTheSameValues) {
  TestWorld world;
  Sample written;
  written.Multiplier = 0.1f;
  written.Type = Kind::THIRD;
  written.Steps = {-4, 7, 2147483647};
  written.Offset = {1.25f, -3.0f, 1e-7f};

  const std::string text = SavePrefabJson(written);
  // 0.1f is saved as "0.1", the shortest text that reads back as the same float, and not with the
  // digits it has as a double.
  EXPECT_EQ(text.substr(0, 40), "{\n  \"Multiplier\": 0.1,\n  \"RequiredHitCou");
  std::vector<std::size_t> positions;
  for (const char* name :
       {"Multiplier", "RequiredHitCount", "Type", "canRightMove", "Label", "Steps", "Offset"}) {
    positions.push_back(text.find(std::string("\"") + name + "\""));
  }
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_NE(text.find("\"Type\": 2"), std::string::npos);

  // Every member starts out different from the saved one, so a member that loading skipped would
  // be noticed.
  Sample read{9.0f, 0, Kind::FIRST, false, "", {}, {}};
  ASSERT_TRUE(LoadPrefabJson(read, text, "Gate"));
  EXPECT_EQ(read, written);
}

// The shortest text of the largest float reads back past every float; a saved record of
// extreme floats, alone or in a vector, must still load.
TEST(PrefabJson, TheLargestFloatsReadBackAsSaved) {
  TestWorld world;
  constexpr float kLargest = std::numeric_limits<float>::max();
  Sample written;
  // The shortest text of this float is 3.4028235e+38, while the float itself is about
  // 3.40282347e+38. Read as a double, the text is slightly too large, so the range check has to
  // let it round back, yet must still refuse 1e39.
  written.Multiplier = -kLargest;
  written.Offset = {kLargest, -kLargest, std::numeric_limits<float>::denorm_min()};
  Sample read;
  ASSERT_TRUE(LoadPrefabJson(read, SavePrefabJson(written), "Speed zone"));
  EXPECT_EQ(read, written);
  EXPECT_FALSE(world.Log().Contains(LogLevel::Warning, "Speed zone"));
}

TEST(PrefabJson, TextNamingSomeMembersChangesOnlyThoseAndWarnsAboutUnknownOnes) {
  TestWorld world;
  Sample record;
  ASSERT_TRUE(
      LoadPrefabJson(record, R"({"RequiredHitCount": 12, "Steps": [], "Colour": 3})", "Gate"));
  Sample expected;
  expected.RequiredHitCount = 12;
  expected.Steps = {};
  EXPECT_EQ(record, expected);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "\"Colour\""));

  // Blank text is no error. It names no member, so the record keeps what the load before it set.
  ASSERT_TRUE(LoadPrefabJson(record, "  \n", "Gate"));
  EXPECT_EQ(record, expected);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

struct Refusal {
  std::string text;
  const char* reason;
};

// An object of one member, nested `depth` objects deep.
std::string NestedParameters(int depth) {
  // A depth of 2 gives {"Multiplier": {"Multiplier": 2}}, which is shallow enough to parse but has
  // an object where a float belongs.
  std::string text;
  for (int i = 0; i < depth; ++i) {
    text += R"({"Multiplier": )";
  }
  return text + "2" + std::string(static_cast<std::size_t>(depth), '}');
}

TEST(PrefabJson, MalformedTextChangesNothingAndLogsWhyNamingThePiece) {
  // Many cases begin with a valid Multiplier of 2, which differs from the default 1.5: if members
  // were written as they were read, that 2 would remain in the record after the refusal.
  // -2147483649 is one below the smallest 32-bit integer. 1e39 fits a double but no float, so the
  // member is named, while 1e999 already fails in the parser.
  const Refusal cases[] = {
      {R"({"Multiplier": 2,)", "parse error"},
      {R"([1, 2])", "expected an object"},
      {R"({"Multiplier": 2, "RequiredHitCount": "three"})", "\"RequiredHitCount\""},
      {R"({"Multiplier": 2, "RequiredHitCount": 1e10})", "outside"},
      {R"({"Multiplier": 2, "RequiredHitCount": 2.5})", "whole number"},
      {R"({"Multiplier": 2, "RequiredHitCount": -2147483649})", "outside"},
      {R"({"Multiplier": 2, "Type": 3})", "\"Type\""},
      {R"({"Multiplier": 1e39})", "\"Multiplier\""},
      {R"({"Multiplier": 2, "Steps": [1, "x"]})", "element 1"},
      {R"({"Multiplier": 2, "Offset": [1, 2]})", "\"Offset\""},
      {R"({"Multiplier": 2, "canRightMove": 1})", "true or false"},
      {R"({"Multiplier": 1e999})", "number overflow"},
      {NestedParameters(100000), "deeper than 64"},
      {NestedParameters(2), "\"Multiplier\""},
  };
  for (const Refusal& refusal : cases) {
    // A new world for each case, so that a message from an earlier case cannot satisfy the log
    // checks.
    TestWorld world;
    Sample record;
    EXPECT_FALSE(LoadPrefabJson(record, refusal.text, "Gate 7")) << refusal.text;
    EXPECT_EQ(record, Sample{}) << refusal.text;
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Parameters of 'Gate 7'")) << refusal.text;
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, refusal.reason)) << refusal.text;
  }
}

}  // namespace
}  // namespace Korvane::Tools::LevelEditor
