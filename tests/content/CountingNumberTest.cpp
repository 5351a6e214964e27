#include <gtest/gtest.h>

#include <string>

#include "content/CountingNumber.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {
namespace {

// The rules' label and the counting one drawn beside it.
struct Counter {
  platform::testing::TestWorld world;
  platform::TextLabel& source =
      world.CreateObject("Rules").AddComponent<platform::TextLabel>(std::string("250"));
  platform::TextLabel& shown = world.CreateObject("Shown").AddComponent<platform::TextLabel>();
  CountingNumber& counting = [this]() -> CountingNumber& {
    auto& c = world.CreateObject("Counter").AddComponent<CountingNumber>();
    c.source = source;
    c.shown = shown;
    return c;
  }();
};

TEST(CountingNumber, ShowsTheStartingNumberAtOnceThenCountsARiseUpToItExactly) {
  Counter counter;
  counter.world.Step();
  EXPECT_EQ(counter.shown.text, "250") << "a scene starts with the balance, not a count";

  counter.source.text = "1250";
  counter.world.Step();
  const std::int64_t first = *counter.counting.Shown();
  EXPECT_GT(first, 250);
  EXPECT_LT(first, 1250);
  std::int64_t last = first;
  bool rose = true;
  for (int frame = 0; frame < 30; ++frame) {
    counter.world.Step();
    rose = rose && *counter.counting.Shown() >= last;
    last = *counter.counting.Shown();
  }
  EXPECT_TRUE(rose) << "never counts down on the way";
  EXPECT_LT(last, 1250) << "half a second in, still counting";
  counter.world.StepSeconds(counter.counting.seconds * 3.0f);
  EXPECT_EQ(counter.shown.text, "1250");
}

TEST(CountingNumber, EdgeNumbersAndTextsShowWithoutOverflowOrLoss) {
  struct Case {
    const char* from;
    const char* to;
    const char* shown;  // after the count has had time to land
  };
  const Case cases[] = {
      {"100", "40", "40"},                // money spent shows at once
      {"0", "2147483647", "2147483647"},  // the largest balance lands
      {"-2147483648", "2147483647", "2147483647"},
      {"10", "11", "11"},  // a rise of one still lands
      {"10", "-", "-"},    // not a number: shown as it is
      {"-", "30", "30"},   // and a number after it shows at once
  };
  for (const Case& c : cases) {
    Counter counter;
    counter.source.text = c.from;
    counter.world.Step();
    counter.source.text = c.to;
    counter.world.StepSeconds(counter.counting.seconds * 4.0f);
    EXPECT_EQ(counter.shown.text, c.shown) << c.from << " to " << c.to;
  }
}

TEST(CountingNumber, AFallDuringACountShowsAtOnce) {
  Counter counter;
  counter.world.Step();
  counter.source.text = "5000";
  counter.world.Step(3);
  counter.source.text = "100";
  counter.world.Step();
  EXPECT_EQ(counter.shown.text, "100");
}

}  // namespace
}  // namespace Korvane::Content
