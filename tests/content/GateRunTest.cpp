#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "combat/ProjectileController.h"
#include "combat/StackElement.h"
#include "level_objects/MultiplierGate.h"
#include "tests/content/OneGateLevel.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using Gameplay::Gate::MultiplierGate;
using testing::OneGateLevel;
using testing::PlayedGame;

// Notes the game time of every shot as it leaves: a projectile that is out now and was not
// out at the end of the frame before (a pooled shot comes back no sooner than the frame after
// its hit or its range, and leaves again only in a later frame).
struct ShotClock {
  std::unordered_set<const ProjectileController*> out;
  std::vector<double> shots;

  void Observe(const platform::World& world) {
    std::unordered_set<const ProjectileController*> now;
    for (const ProjectileController* shot : world.FindComponentsInScene<ProjectileController>()) {
      now.insert(shot);
      if (!out.contains(shot)) {
        shots.push_back(world.Time().gameTime);
      }
    }
    out = std::move(now);
  }
  // The intervals between shots that both left within [from, to).
  std::vector<double> Intervals(double from, double to) const {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < shots.size(); ++i) {
      if (shots[i - 1] >= from && shots[i] < to) {
        intervals.push_back(shots[i] - shots[i - 1]);
      }
    }
    return intervals;
  }
};

// The run of an unsteered runner from the tap to the stop, watched frame by frame.
struct GateRun : PlayedGame {
  ShotClock clock;
  double passed = -1.0;  // game time at which the runner took the gate
  double stopped = -1.0;

  bool Play(const std::string& gate) {
    BootWithFirstLevel(OneGateLevel(gate));
    if (!Tap("StartScreen")) {
      return false;
    }
    const double started = world.Time().gameTime;
    while (Player().CurrentStateName() != "Stop") {
      if (world.Time().gameTime - started > kLongestRun) {
        return false;
      }
      world.Step();
      clock.Observe(world);
      const MultiplierGate* rules =
          world.FindComponentInScene<MultiplierGate>(platform::Search::IncludeInactive);
      if (passed < 0.0 && rules != nullptr && rules->slideDownTween) {
        passed = world.Time().gameTime;
      }
    }
    stopped = world.Time().gameTime;
    return true;
  }
};

enum class Interval { Shorter, Longer, Same };

struct GateCase {
  std::string name;
  std::string gate;
  Interval after;
};

class GateShots : public ::testing::TestWithParam<GateCase> {};

// Shots charge the gate on the way; its value when passed sets the firing interval from then
// on, to the end of the level.
TEST_P(GateShots, TheGatesValueSetsTheIntervalBetweenShotsForTheRestOfTheLevel) {
  const GateCase& c = GetParam();
  GateRun run;
  ASSERT_TRUE(run.Play(c.gate));
  ASSERT_GT(run.passed, 0.0) << "the runner never took the gate";
  constexpr double kFrame = 1.0 / 60.0;

  const std::vector<double> before = run.clock.Intervals(0.0, run.passed);
  const std::vector<double> after = run.clock.Intervals(run.passed + 1.0, run.stopped);
  ASSERT_GE(before.size(), 3u);
  ASSERT_GE(after.size(), 3u);
  const auto [beforeShortest, beforeLongest] = std::ranges::minmax(before);
  const auto [afterShortest, afterLongest] = std::ranges::minmax(after);
  // Steady fire on either side: every interval is the fire rate, to within a frame.
  EXPECT_LT(beforeLongest - beforeShortest, kFrame * 1.5);
  EXPECT_LT(afterLongest - afterShortest, kFrame * 1.5);
  EXPECT_NEAR(afterShortest, PlayedGame::Player().fireRate, kFrame * 1.5);
  switch (c.after) {
    case Interval::Shorter:
      EXPECT_LT(afterLongest, beforeShortest);
      break;
    case Interval::Longer:
      EXPECT_GT(afterShortest, beforeLongest);
      break;
    case Interval::Same:
      EXPECT_NEAR(afterShortest, beforeShortest, kFrame * 1.5);
      break;
  }
  EXPECT_EQ(run.world.Log().Count(platform::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    GateRun, GateShots,
    ::testing::Values(
        GateCase{"PositiveFireRate", R"({"Type": 0, "FireRate": 4})", Interval::Shorter},
        // Shot at, a red gate turns green, so this one stays locked (and red) to the end.
        GateCase{"NegativeFireRate", R"({"Type": 0, "FireRate": -8, "RequiredHitCount": 99})",
                 Interval::Longer},
        GateCase{"Range", R"({"Type": 1, "Range": 30})", Interval::Same}),
    [](const auto& test) { return test.param.name; });

// A weapon gate throws a ring per shot it catches; the rings' XP takes the weapon up a tier,
// which swaps the model in the runner's hands and the HUD's icon.
TEST(GateRun, AWeaponGatesRingsLevelTheWeaponUpAndSwapItsModel) {
  GateRun run;
  ASSERT_TRUE(run.Play(R"({"Type": 2})"));
  ASSERT_GT(run.passed, 0.0);
  run.world.StepSeconds(1.0f);  // the last model has grown in

  PlayerController::PlayerControllerSM& player = PlayedGame::Player();
  const auto rings =
      run.world.FindComponentsInScene<StackElement>(platform::Search::IncludeInactive);
  EXPECT_FALSE(rings.empty());
  ASSERT_GE(player.weaponLevel, 1);
  const auto level = static_cast<std::size_t>(player.weaponLevel);
  ASSERT_LT(level, player.weapons.size());
  EXPECT_EQ(player.currentWeapon.Get(), player.weapons[level].Get());
  for (std::size_t model = 0; model < player.weapons.size(); ++model) {
    EXPECT_EQ(player.weapons[model]->IsActiveSelf(), model == level) << "model " << model;
  }
  EXPECT_EQ(player.imageCurrentWeapon->sprite, PlayedGame::Data().weaponsIcon[level]);
  EXPECT_EQ(run.world.Log().Count(platform::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Korvane::Content
