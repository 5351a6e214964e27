/*
 * Checks how the wheel's pointer turns the segment under it into a multiplier. The first half
 * feeds names straight to Handle::FirstNumber, which returns the first number in the text or
 * nothing. The second half moves a real pointer across named colliders, so the name reaches the
 * handle through a screen contact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/Handle.h"
#include "platform/physics/ScreenCollider.h"
#include "platform/physics/ScreenContacts.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::testing {
namespace {

using Tools::SpinWheel::Handle;

// Numbers too large for a float are expected to stop here, with their sign kept, and not become
// infinite.
constexpr float kMaxFloat = std::numeric_limits<float>::max();

struct NameCase {
  const char* name;
  std::string segment;
  // Empty means that the name holds no number. That differs from 0, which a number too small for a
  // float gives.
  std::optional<float> number;
};

class SegmentNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SegmentNames, GiveTheirFirstNumber) {
  EXPECT_EQ(Handle::FirstNumber(GetParam().segment), GetParam().number);
}

// A sign counts only when a number follows it directly: "x+-3" gives -3, but "x-y5" gives 5. A
// second point ends the number, so "x1.2.3" gives 1.2.
INSTANTIATE_TEST_SUITE_P(
    Names, SegmentNames,
    ::testing::Values(
        NameCase{"LetterFirst", "x3", 3.0f}, NameCase{"LetterAfter", "1.5x", 1.5f},
        NameCase{"Negative", "x-2", -2.0f}, NameCase{"PlusSign", "+4x", 4.0f},
        NameCase{"PointFirst", "x.5", 0.5f}, NameCase{"FirstOfTwo", "2x3", 2.0f},
        NameCase{"PointWithoutDigits", "x1.y", 1.0f}, NameCase{"TwoPoints", "x1.2.3", 1.2f},
        NameCase{"CommaIsNoDecimal", "x1,5", 1.0f}, NameCase{"NoNumber", "jackpot", std::nullopt},
        NameCase{"Empty", "", std::nullopt},
        NameCase{"BeyondTheFloatRange", std::string("x").append(50, '9'), kMaxFloat},
        NameCase{"BeyondTheFloatRangeBelow", std::string("x-").append(50, '9'), -kMaxFloat},
        NameCase{"TooSmallForAFloat", std::string("x0.").append(60, '0').append("1"), 0.0f},
        NameCase{"SignBeforeASign", "x+-3", -3.0f}, NameCase{"SignWithoutDigits", "x-y5", 5.0f},
        NameCase{"SignBeforeAPoint", "x-.5", -0.5f},
        // Read in one pass, so no length of name runs out of stack.
        NameCase{"MillionDigits", std::string("x").append(1'000'000, '1'), kMaxFloat},
        NameCase{"MillionDigitsAfterAPoint", std::string("x0.").append(1'000'000, '5'),
                 0.5555556f}),
    [](const ::testing::TestParamInfo<NameCase>& test) { return test.param.name; });

// A pointer over one of two segments, moved from one to the other.
TEST(Handle, TakesTheLastSegmentEnteredAndKeepsItForANameWithoutANumber) {
  platform::testing::TestWorld world(0.02f);
  world.AddSystem<platform::ScreenContacts>();
  // Segment centres lie 20 apart and the pointer's radius is 1, so at a centre it touches that one
  // segment alone.
  const auto segment = [&world](const char* name, float x) {
    platform::SceneObject& object = world.CreateObject(name);
    object.transform.SetPosition({x, 0, 0});
    object.AddComponent<platform::ScreenBoxCollider>(
        platform::ScreenBoxCollider::Def{.size = {10, 10}});
  };
  segment("x2", 0.0f);
  segment("blank", 20.0f);
  segment("1.5x", 40.0f);
  platform::SceneObject& pointer = world.CreateObject("Pointer");
  auto& handle = pointer.AddComponent<Handle>();
  pointer.AddComponent<platform::ScreenCircleCollider>(
      platform::ScreenCircleCollider::Def{.radius = 1, .trigger = true});
  // The value before a segment has been entered.
  EXPECT_EQ(handle.multiplier, 1.0f);

  // The pointer was never placed, so it starts over "x2" at the origin.
  world.Step(1);
  EXPECT_EQ(handle.multiplier, 2.0f);
  pointer.transform.SetPosition({20, 0, 0});
  world.Step(1);
  // "blank" was entered but has no number, so the 2 stays.
  EXPECT_EQ(handle.multiplier, 2.0f);
  pointer.transform.SetPosition({40, 0, 0});
  world.Step(1);
  EXPECT_EQ(handle.multiplier, 1.5f);
}

}  // namespace
}  // namespace Korvane::testing
