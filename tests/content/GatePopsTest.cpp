/*
 * Checks the text that pops up when the runner passes a gate, first as a plain function of kind
 * and value, then in a played level with a single gate. The played part waits for the gate to
 * start sliding down, looks at the pop one frame later, and then steps past its showing time to
 * see it gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GatePops.h"
#include "content/GateWords.h"
#include "level_objects/MultiplierGate.h"
#include "tests/content/OneGateLevel.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using Gameplay::Gate::PowerType;
using testing::OneGateLevel;
using testing::PlayedGame;

struct PopCase {
  PowerType type;
  float value;
  const char* text;
};

TEST(GatePopText, SaysTheValueInTheGatesFormatAndTheKindInWords) {
  // Negative zero compares equal to zero but carries a sign bit, so both zeros are listed: each
  // must read "0 RANGE", with neither plus nor minus. A weapon gate has no text at all.
  const PopCase cases[] = {
      {PowerType::FIRERATE, 6.0f, "+6 FIRE RATE"}, {PowerType::FIRERATE, -2.0f, "-2 FIRE RATE"},
      {PowerType::RANGE, 2.5f, "+2.5 RANGE"},      {PowerType::RANGE, 0.0f, "0 RANGE"},
      {PowerType::RANGE, -0.0f, "0 RANGE"},        {PowerType::FIRERATE, 17.0f, "+17 FIRE RATE"},
      {PowerType::WEAPONGATE, 3.0f, ""},
  };
  for (const PopCase& c : cases) {
    EXPECT_EQ(GatePopText(c.type, c.value), c.text) << c.value;
  }
}

struct PassCase {
  const char* name;
  std::string gate;
  bool pops;
  const char* words;
};

class GatePass : public ::testing::TestWithParam<PassCase> {};

TEST_P(GatePass, PopsWhatTheGateHandedOverInItsColourThenGoes) {
  PlayedGame game;
  game.BootWithFirstLevel(OneGateLevel(GetParam().gate));
  const GatePops& pops = *game.world.FindComponentsInScene<GatePops>().front();
  const auto* gate = game.world.FindComponentsInScene<Gameplay::Gate::MultiplierGate>().front();
  // The panel reads the kind in words; the rules' title keeps the kind's name, undrawn.
  const platform::TextLabel& words = *gate->Owner()
                                          .FindChild("Panel")
                                          ->FindChild("KindWords")
                                          ->FindComponent<platform::TextLabel>();
  EXPECT_EQ(words.text, GetParam().words);
  EXPECT_EQ(gate->T_Power->text, Gameplay::Gate::PowerTypeName(gate->Data.Type));
  EXPECT_EQ(gate->T_Power->color.a, 0.0f);
  ASSERT_TRUE(game.Tap("StartScreen"));
  int frames = 0;
  // The slide-down tween marks the pass. The frame cap ends the wait if the runner misses the
  // gate, and the assertion after the loop then reports it.
  while (!gate->slideDownTween && frames++ < 1200) {
    EXPECT_FALSE(pops.Showing()) << "nothing pops before the gate is passed";
    game.world.Step();
  }
  ASSERT_TRUE(gate->slideDownTween) << "the runner never passed the gate";
  game.world.Step();
  EXPECT_EQ(pops.Showing(), GetParam().pops);
  if (GetParam().pops) {
    const platform::TextLabel& text = *pops.text;
    // Shots charge the gate on the way, so the expected text comes from its value now, not from
    // the number in its record.
    EXPECT_EQ(text.text, GatePopText(gate->Data.Type, gate->value));
    // Two truths are compared: the red channel matches the helping colour exactly when the value
    // is zero or more. A hurting colour with the same red would fail here.
    EXPECT_EQ(text.color.r == pops.helps.r, gate->value >= 0.0f);
  }
  game.world.StepSeconds(pops.seconds + 0.1f);
  EXPECT_FALSE(pops.Showing());
  EXPECT_FALSE(pops.text->Owner().IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GatePass,
    ::testing::Values(PassCase{"Helps", R"({"Type": 1, "Range": 5})", true, "RANGE"},
                      PassCase{"Hurts", R"({"Type": 0, "FireRate": -40})", true, "FIRE RATE"},
                      PassCase{"WeaponGate", R"({"Type": 2})", false, "WEAPON"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Korvane::Content
