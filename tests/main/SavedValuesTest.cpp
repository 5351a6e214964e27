/*
 * SavedValues reads ints and floats from a preference store and turns values that make no sense
 * into usable ones, with a warning in the log that names the key. The tables save one raw value
 * per row, read it through the matching method, and check both the result and whether a warning
 * appeared. How a bad value is repaired depends on the method: a count or row moves to the nearest
 * bound, a flag reads as off, and a time or a value of the wrong kind gives way to the caller's
 * fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "main/SavedValues.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace Korvane::Main {
namespace {

using platform::LogLevel;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The store and log are declared before the reader because members are built in that order and the
// reader is constructed from both. Values saved to the store afterwards are visible through the
// reader.
struct Saved {
  platform::MemoryPreferenceStore store;
  platform::Logger log;
  SavedValues values{store, log};

  // Turning off the echo does not stop recording, so Contains and Count still find the entries.
  Saved() { log.SetEcho(false); }
};

TEST(SavedValues, ACountBelowZeroReadsAsZeroWithAWarning) {
  struct Case {
    const char* name;
    int stored;
    int read;
  };
  const Case cases[] = {
      {"minus five", -5, 0}, {"lowest int", kMin, 0},     {"zero", 0, 0},
      {"seven", 7, 7},       {"highest int", kMax, kMax},
  };
  for (const Case& c : cases) {
    Saved saved;
    saved.store.SetInt("Money", c.stored);
    EXPECT_EQ(saved.values.Count("Money", 0), c.read) << c.name;
    // The warning is expected exactly when the stored value is negative; a saved zero is valid and
    // stays quiet.
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"Money\""), c.stored < 0) << c.name;
  }
}

TEST(SavedValues, OnlyOneReadsAsOnAndAnythingButOneOrZeroWarns) {
  struct Case {
    const char* name;
    int stored;
    bool read;
    bool warned;
  };
  const Case cases[] = {
      {"one", 1, true, false},        {"zero", 0, false, false},          {"two", 2, false, true},
      {"minus one", -1, false, true}, {"highest int", kMax, false, true},
  };
  for (const Case& c : cases) {
    Saved saved;
    saved.store.SetInt("Sound", c.stored);
    // The fallback is true, so reading 2 or -1 as false shows that a bad flag turns off instead of
    // taking the fallback.
    EXPECT_EQ(saved.values.Flag("Sound", true), c.read) << c.name;
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"Sound\""), c.warned) << c.name;
  }
}

// Each case saves one value under both keys; the key of the other kind reads its fallback with
// a warning, the key of its own kind reads it quietly, also where it equals the fallback.
TEST(SavedValues, AValueOfTheOtherKindReadsAsTheFallbackWithAWarning) {
  struct Case {
    const char* name;
    // Each row fills one of these two, which selects SetInt or SetFloat below. The empty one tells
    // which key must warn.
    std::optional<int> whole;
    std::optional<float> decimal;
    int readWhole;
    float readSeconds;
  };
  const Case cases[] = {
      {"a whole number", 1, std::nullopt, 1, 0.5f},
      {"a whole number equal to the fallback", 4, std::nullopt, 4, 0.5f},
      {"a float", std::nullopt, 2.5f, 4, 2.5f},
      {"a float equal to the fallback", std::nullopt, 0.5f, 4, 0.5f},
  };
  for (const Case& c : cases) {
    Saved saved;
    for (const char* key : {"LastLevel", "FIRE RATE"}) {
      if (c.whole) {
        saved.store.SetInt(key, *c.whole);
      } else {
        saved.store.SetFloat(key, *c.decimal);
      }
    }
    EXPECT_EQ(saved.values.Whole("LastLevel", 4), c.readWhole) << c.name;
    EXPECT_EQ(saved.values.Seconds("FIRE RATE", 0.5f), c.readSeconds) << c.name;
    // The warning follows the stored kind and not the number: a float of 0.5 still warns under the
    // int key and stays quiet under the float key, although it equals that key's fallback.
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"LastLevel\""), !c.whole) << c.name;
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"FIRE RATE\""), !c.decimal) << c.name;
  }
}

TEST(SavedValues, ATimeOfZeroOrLessOrEndlessReadsAsTheFallbackWithAWarning) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float stored;
    float read;
  };
  // A time below the gates' bounds is kept as saved: only the gates clamp.
  const Case cases[] = {
      {"zero", 0.0f, 0.5f},
      {"minus zero", -0.0f, 0.5f},
      {"negative", -1.0f, 0.5f},
      {"endless", kInfinity, 0.5f},
      {"minus endless", -kInfinity, 0.5f},
      {"below a gate's bound", 0.1f, 0.1f},
      {"tiny", 1e-30f, 1e-30f},
      {"a second", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    Saved saved;
    saved.store.SetFloat("FIRE RANGE", c.stored);
    EXPECT_EQ(saved.values.Seconds("FIRE RANGE", 0.5f), c.read) << c.name;
    // A repaired time always differs from the stored one in these rows, so that difference
    // predicts the warning. Minus zero compares equal to zero and is replaced like it, while 1e-30
    // is above zero and is kept.
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"FIRE RANGE\""), c.read != c.stored)
        << c.name;
  }
}

TEST(SavedValues, ARowOutsideTheRowsReadsAsTheNearestRowWithAWarning) {
  struct Case {
    const char* name;
    int stored;
    int read;
  };
  const Case cases[] = {
      {"below the first", -1, 0}, {"the first", 0, 0}, {"the last", 9, 9},
      {"past the last", 10, 9},   {"far past", 50, 9}, {"highest int", kMax, 9},
  };
  for (const Case& c : cases) {
    Saved saved;
    saved.store.SetInt("HIGH_SCORE", c.stored);
    // The second argument is the number of rows, not a fallback: 10 rows run from 0 to 9, so a
    // stored 10 reads as 9.
    EXPECT_EQ(saved.values.Row("HIGH_SCORE", 10), c.read) << c.name;
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"HIGH_SCORE\""), c.read != c.stored)
        << c.name;
  }
}

TEST(SavedValues, AnAbsentKeyReadsItsFallbackQuietly) {
  Saved saved;
  EXPECT_EQ(saved.values.Count("LastLevel", 3), 3);
  EXPECT_TRUE(saved.values.Flag("Sound", true));
  EXPECT_FALSE(saved.values.Flag("FPS", false));
  EXPECT_EQ(saved.values.Seconds("FIRE RATE", 0.5f), 0.5f);
  // Row takes no fallback, so an absent key gives the first row.
  EXPECT_EQ(saved.values.Row("HIGH_SCORE", 10), 0);
  // All five reads share one log, so a single count shows that none of them warned.
  EXPECT_EQ(saved.log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Korvane::Main
