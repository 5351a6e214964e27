/*
 * Checks the seeded generator: the same seed has to replay the same draws, and each kind of draw
 * has to respect its bounds. Integer ranges leave out the high end, while float ranges and Value()
 * include both ends. Draws share one state that advances with every call, so the order of calls in
 * these tests is part of what they expect. Reversed, empty, infinite and NaN bounds have defined
 * results too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/services/SeededRandom.h"

namespace platform {
namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Interleaves the three kinds of draw, 150 values in all, so that a difference in how far one kind
// advances the state shifts what follows. The integers stay within 1000 either way and fit a float
// exactly.
std::vector<float> Mixed(SeededRandom& random) {
  std::vector<float> values;
  for (int i = 0; i < 50; ++i) {
    values.push_back(static_cast<float>(random.Range(-1000, 1000)));
    values.push_back(random.Range(-3.0f, 9.0f));
    values.push_back(random.Value());
  }
  return values;
}

TEST(SeededRandom, ASeedGivesTheSameSequenceAgain) {
  SeededRandom a(1234);
  SeededRandom b(1234);
  const std::vector<float> first = Mixed(a);
  EXPECT_EQ(first, Mixed(b));
  // Reseeding has to discard the state left by the 150 draws above and start the sequence over.
  a.Seed(1234);
  EXPECT_EQ(first, Mixed(a));
  a.Seed(1235);
  EXPECT_NE(first, Mixed(a));
}

// Pinned outputs: a change here breaks replays of seeded runs on every platform.
TEST(SeededRandom, TheSequenceForASeedIsFixed) {
  // A default-constructed generator has a fixed starting state. The expected values depend on the
  // order of the calls: inserting or swapping a draw changes the ones after it.
  SeededRandom random;
  EXPECT_EQ(random.Range(0, 1000), 30);
  EXPECT_EQ(random.Range(0, 1000), 908);
  EXPECT_EQ(random.Range(0, 1000), 720);
  EXPECT_EQ(random.Range(0, 1000), 322);
  EXPECT_EQ(random.Value(), 0.897232413f);
  EXPECT_EQ(random.Value(), 0.152777493f);
  EXPECT_EQ(random.Value(), 0.805413306f);
  EXPECT_EQ(random.Range(-2.5f, 7.0f), -1.81634402f);
  random.Seed(42);
  EXPECT_EQ(random.Range(-100, 100), -94);
  EXPECT_EQ(random.Range(-100, 100), -76);
}

// expectedMin and expectedMax are both inclusive, whereas `high` is exclusive: 0 to 10 expects 0
// to 9.
struct IntCase {
  const char* name;
  int low;
  int high;
  int expectedMin;
  int expectedMax;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const IntCase& c, std::ostream* out) {
  *out << c.name;
}

class SeededRandomInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(SeededRandomInt, StaysInsideAndReachesBothEndsButNeverHigh) {
  const IntCase& c = GetParam();
  SeededRandom random(7);
  std::set<int> seen;
  // With at most ten possible values, 2000 draws are ample to meet both ends, and the fixed seed
  // makes each run give the same result.
  for (int i = 0; i < 2000; ++i) {
    seen.insert(random.Range(c.low, c.high));
  }
  EXPECT_EQ(*seen.begin(), c.expectedMin);
  EXPECT_EQ(*seen.rbegin(), c.expectedMax);
}

// An empty or reversed range gives `low`: (5, 5) gives 5 and (7, 3) gives 7. The cases at the
// limits of int would show an overflow in the width or in the sum.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SeededRandomInt,
    ::testing::Values(IntCase{"OneValue", 0, 1, 0, 0}, IntCase{"TwoValues", 0, 2, 0, 1},
                      IntCase{"ZeroToTen", 0, 10, 0, 9}, IntCase{"NegativeToZero", -3, 0, -3, -1},
                      IntCase{"EmptyRange", 5, 5, 5, 5}, IntCase{"ReversedRange", 7, 3, 7, 7},
                      IntCase{"TopOfInt", INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
                      IntCase{"BottomOfInt", INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1},
                      IntCase{"ReversedWidest", INT_MAX, INT_MIN, INT_MAX, INT_MAX}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SeededRandom, TheWidestIntRangeStaysBelowHigh) {
  SeededRandom random(9);
  for (int i = 0; i < 2000; ++i) {
    // The width here is 2^32 - 1, which does not fit an int, so it has to be computed in a wider
    // or unsigned type.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  }
}

// Each seed was found to make the very first unit draw land on an end exactly, so the ends are
// shown to be reachable rather than assumed.
constexpr std::uint64_t kFirstDrawIsOne = 40838795;
constexpr std::uint64_t kFirstDrawIsZero = 56816690;

struct FloatEndCase {
  const char* name;
  std::uint64_t seed;
  float low;
  float high;
  float expected;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const FloatEndCase& c, std::ostream* out) {
  *out << c.name;
}

class SeededRandomFloatEnds : public ::testing::TestWithParam<FloatEndCase> {};

TEST_P(SeededRandomFloatEnds, BothEndsAreIncludedExactly) {
  const FloatEndCase& c = GetParam();
  SeededRandom random(c.seed);
  // Has to be the first draw after seeding, since the seeds are chosen for that draw alone.
  EXPECT_EQ(random.Range(c.low, c.high), c.expected);
}

// A unit draw of 0 gives `low` and 1 gives `high`, even when reversed: (7, 2) gives 7 and 2. The
// ends have to match exactly, although low + (high - low) can round to a neighbour of high.
// Infinite bounds are cut to the largest finite float, so InfiniteLow expects -kMaxFloat.
INSTANTIATE_TEST_SUITE_P(
    Ends, SeededRandomFloatEnds,
    ::testing::Values(FloatEndCase{"UnitHigh", kFirstDrawIsOne, 0.0f, 1.0f, 1.0f},
                      FloatEndCase{"UnitLow", kFirstDrawIsZero, 0.0f, 1.0f, 0.0f},
                      FloatEndCase{"NarrowHigh", kFirstDrawIsOne, 0.1f, 0.3f, 0.3f},
                      FloatEndCase{"NarrowLow", kFirstDrawIsZero, 0.1f, 0.3f, 0.1f},
                      FloatEndCase{"ReversedHigh", kFirstDrawIsOne, 7.0f, 2.0f, 2.0f},
                      FloatEndCase{"ReversedLow", kFirstDrawIsZero, 7.0f, 2.0f, 7.0f},
                      FloatEndCase{"WidestHigh", kFirstDrawIsOne, -kMaxFloat, kMaxFloat, kMaxFloat},
                      FloatEndCase{"InfiniteLow", kFirstDrawIsZero, -kInfinity, kInfinity,
                                   -kMaxFloat},
                      FloatEndCase{"EmptyRange", kFirstDrawIsOne, 4.0f, 4.0f, 4.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SeededRandom, ValueHitsBothEndsOfTheUnit) {
  SeededRandom one(kFirstDrawIsOne);
  SeededRandom zero(kFirstDrawIsZero);
  EXPECT_EQ(one.Value(), 1.0f);
  EXPECT_EQ(zero.Value(), 0.0f);
}

TEST(SeededRandom, FloatsStayInsideEvenForExtremeBounds) {
  SeededRandom random(3);
  for (int i = 0; i < 2000; ++i) {
    // high - low overflows a float here, so a plain float interpolation would give infinity.
    const float wide = random.Range(-kMaxFloat, kMaxFloat);
    EXPECT_TRUE(std::isfinite(wide));
    // The bounds are neighbouring floats with nothing between them, so a result rounded wrongly
    // falls outside at once.
    const float narrow = random.Range(1.0f, std::nextafter(1.0f, 2.0f));
    EXPECT_GE(narrow, 1.0f);
    EXPECT_LE(narrow, std::nextafter(1.0f, 2.0f));
    const float unit = random.Value();
    EXPECT_GE(unit, 0.0f);
    EXPECT_LE(unit, 1.0f);
  }
  // A NaN in either bound gives 0, not a NaN that would spread through the caller's arithmetic.
  EXPECT_EQ(random.Range(std::nanf(""), 1.0f), 0.0f);
  EXPECT_EQ(random.Range(1.0f, std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace platform
