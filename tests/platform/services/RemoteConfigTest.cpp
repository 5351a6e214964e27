/*
 * Checks the typed reads of a remote configuration on the in-memory version, which takes its
 * values through Set and needs no files. Text is returned as stored, while GetBool accepts a few
 * spellings and answers with the caller's fallback for the rest. A table of cases drives the
 * boolean test, and the TestWorld log tells a quiet fallback from one that warns.
 */
#include <gtest/gtest.h>

#include "platform/services/MemoryRemoteConfig.h"
#include "platform/services/RemoteConfig.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

TEST(RemoteConfig, AnAbsentKeyHasNoText) {
  MemoryRemoteConfig config;
  config.Set("Greeting", "hi");
  EXPECT_EQ(config.GetText("Greeting"), "hi");
  EXPECT_EQ(config.GetText("Missing"), std::nullopt);
  EXPECT_EQ(config.GetText("Missing", "fallback"), "fallback");
  EXPECT_EQ(config.GetText("Greeting", "fallback"), "hi");
  // Empty text is a value: the fallback is for absent keys only, so it is not used here.
  config.Set("Empty", "");
  EXPECT_EQ(config.GetText("Empty", "fallback"), "");
}

// For accepted spellings `fallback` is the opposite of `expected`, so the result can only come
// from the text. For refused ones the two are equal, and `warns` is true.
struct BoolCase {
  const char* name;
  const char* text;
  bool fallback;
  bool expected;
  bool warns;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const BoolCase& c, std::ostream* out) {
  *out << c.name;
}

class RemoteConfigBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(RemoteConfigBool, ReadsTrueFalseAndOneZero) {
  testing::TestWorld world;
  MemoryRemoteConfig config;
  config.Set("Flag", GetParam().text);
  EXPECT_EQ(config.GetBool("Flag", GetParam().fallback), GetParam().expected);
  // The warning has to name the key, and accepted text must not produce one.
  EXPECT_EQ(world.Log().Contains(LogLevel::Warning, "'Flag'"), GetParam().warns);
}

// Matching ignores the case of the spellings listed but takes the whole text: " true" and "truex"
// are refused. "2" is not read as a non-zero true; it returns true only because its fallback is
// true.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigBool,
                         ::testing::Values(BoolCase{"LowerTrue", "true", false, true, false},
                                           BoolCase{"UpperTrue", "TRUE", false, true, false},
                                           BoolCase{"CapitalTrue", "True", false, true, false},
                                           BoolCase{"One", "1", false, true, false},
                                           BoolCase{"LowerFalse", "false", true, false, false},
                                           BoolCase{"CapitalFalse", "False", true, false, false},
                                           BoolCase{"Zero", "0", true, false, false},
                                           BoolCase{"Yes", "yes", false, false, true},
                                           BoolCase{"Two", "2", true, true, true},
                                           BoolCase{"LeadingSpace", " true", false, false, true},
                                           BoolCase{"TrailingLetter", "truex", false, false, true},
                                           BoolCase{"Empty", "", true, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RemoteConfig, AnAbsentBoolGivesTheFallbackQuietly) {
  testing::TestWorld world;
  MemoryRemoteConfig config;
  // An absent key is normal and gives the fallback without a warning, unlike a key with unreadable
  // text. Both fallbacks are tried so that a fixed answer would fail.
  EXPECT_TRUE(config.GetBool("Missing", true));
  EXPECT_FALSE(config.GetBool("Missing", false));
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace platform
