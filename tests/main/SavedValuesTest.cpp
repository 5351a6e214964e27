#include <gtest/gtest.h>

#include <limits>

#include "main/SavedValues.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace Korvane::Main {
namespace {

using platform::LogLevel;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct Saved {
  platform::MemoryPreferenceStore store;
  platform::Logger log;
  SavedValues values{store, log};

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
    EXPECT_EQ(saved.values.Flag("Sound", true), c.read) << c.name;
    EXPECT_EQ(saved.log.Contains(LogLevel::Warning, "\"Sound\""), c.warned) << c.name;
  }
}

TEST(SavedValues, AnAbsentKeyReadsItsFallbackQuietly) {
  Saved saved;
  EXPECT_EQ(saved.values.Count("LastLevel", 3), 3);
  EXPECT_TRUE(saved.values.Flag("Sound", true));
  EXPECT_FALSE(saved.values.Flag("FPS", false));
  EXPECT_EQ(saved.log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Korvane::Main
