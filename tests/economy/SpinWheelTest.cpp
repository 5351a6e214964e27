/*
 * Checks the bonus wheel at the end of a level: the claim and bonus texts, the money a press
 * stores, the scene change and the turning. Each test builds a WheelWorld, sets the money through
 * Earn and the pointer's multiplier by hand, then presses by calling the wheel's handlers
 * directly. Two amounts are compared throughout: the money in GameData, which a press leaves
 * alone, and the stored money, which a press writes. Stepping the world lets the texts fill, the
 * scene change and the wheel turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "economy/Handle.h"
#include "economy/SpinWheel.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::testing {
namespace {

using Tools::SpinWheel::Handle;
using Tools::SpinWheel::SpinWheel;

// The wheel with its pointer and texts, GameData, and a build list whose game scene is empty.
struct WheelWorld {
  WheelWorld() {
    // Both scenes build nothing, so loading one after a press adds no objects of its own to the
    // world.
    world.Scenes().Add("Boot", [](platform::World&) {});
    world.Scenes().Add("Game", [](platform::World&) {});
    data = &world.CreateObject("GameData").AddComponent<Main::GameData>();
    platform::SceneObject& root = world.CreateObject("SpinWheel");
    wheel = &root.AddComponent<SpinWheel>();
    wheel->wheel = world.CreateObject("Wheel", &root).AddComponent<platform::ScreenRect>();
    wheel->handle = world.CreateObject("Pointer", &root).AddComponent<Handle>();
    wheel->infoText = world.CreateObject("Info", &root).AddComponent<platform::TextLabel>();
    wheel->moneyText = world.CreateObject("Bonus", &root).AddComponent<platform::TextLabel>();
  }

  // A level that began with `initial` and earned `earnings`.
  void Earn(int initial, int earnings) {
    // SetInitials must come between the two amounts: the bonus multiplies what was added after it.
    // With 100 and 75 the total is 175, but a multiplier of 2 pays 150, not 350.
    data->Money(initial);
    data->SetInitials();
    data->AddMoney(earnings);
  }
  // The fallback of -1 keeps "nothing stored" apart from a stored balance of 0.
  int Saved() { return world.Preferences().GetInt(Main::PreferenceKeys::kMoney, -1); }

  platform::testing::TestWorld world;
  Main::GameData* data = nullptr;
  SpinWheel* wheel = nullptr;
};

struct BonusCase {
  const char* name;
  int initial;
  int earnings;
  std::optional<float> multiplier;  // none: no segment touched yet
  const char* claimText;
  const char* bonusText;
  int saved;
};

class Bonuses : public ::testing::TestWithParam<BonusCase> {};

TEST_P(Bonuses, TheClaimSavesExactlyTheBonusOnShow) {
  WheelWorld scene;
  scene.Earn(GetParam().initial, GetParam().earnings);
  if (GetParam().multiplier) {
    scene.wheel->handle->multiplier = *GetParam().multiplier;
  }
  scene.world.Step(1);
  EXPECT_EQ(scene.wheel->infoText->text, GetParam().claimText);
  EXPECT_EQ(scene.wheel->moneyText->text, GetParam().bonusText);

  // Taken before the press, to show that the claim adds the bonus to the stored amount and leaves
  // the money in memory as it was.
  const int money = scene.data->Money();
  scene.wheel->ButtonHandler();
  EXPECT_EQ(scene.Saved(), GetParam().saved);
  EXPECT_EQ(scene.data->Money(), money);
  EXPECT_FALSE(scene.wheel->IsEnabled());
}

constexpr int kMaxMoney = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Claims, Bonuses,
    ::testing::Values(BonusCase{"BeforeAnyContact", 500, 40, std::nullopt, "Claim 1x", "+40", 580},
                      BonusCase{"TwiceSeventyFive", 100, 75, 2.0f, "Claim 2x", "+150", 325},
                      BonusCase{"OneAndAHalfOfThirtyThree", 0, 33, 1.5f, "Claim 1.5x", "+49", 82},
                      BonusCase{"NegativeMultiplier", 100, 10, -2.0f, "Claim -2x", "+-20", 90},
                      BonusCase{"NoEarnings", 300, 0, 5.0f, "Claim 5x", "+0", 300},
                      BonusCase{"BeyondTheMoneyRange", 0, 2'000'000'000, 1e6f, "Claim 1000000x",
                                "+2147483647", kMaxMoney}),
    [](const ::testing::TestParamInfo<BonusCase>& test) { return test.param.name; });

enum class Press { Claim, Refuse };

struct PressCase {
  const char* name;
  std::vector<Press> presses;
  int saved;
};

class PressesBeforeTheReload : public ::testing::TestWithParam<PressCase> {};

// Every press saves from the money in memory, which no press changes: a second claim pays the
// bonus once, and the last press before the reload decides what is stored.
TEST_P(PressesBeforeTheReload, EachSaveFromTheMoneyInMemory) {
  WheelWorld scene;
  scene.Earn(100, 75);
  scene.wheel->handle->multiplier = 2.0f;
  for (const Press press : GetParam().presses) {
    if (press == Press::Claim) {
      scene.wheel->ButtonHandler();
    } else {
      scene.wheel->RefuseOffer();
    }
  }
  // A claim stores 175 + 150 = 325 and a refusal 175, whatever was pressed before.
  EXPECT_EQ(scene.Saved(), GetParam().saved);
  EXPECT_EQ(scene.data->Money(), 175);
  scene.world.Step(1);
  EXPECT_EQ(scene.world.ActiveSceneIndex(), SpinWheel::kGameScene);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressesBeforeTheReload,
    ::testing::Values(PressCase{"Refuse", {Press::Refuse}, 175},
                      PressCase{"ClaimTwice", {Press::Claim, Press::Claim}, 325},
                      PressCase{"ClaimThenRefuse", {Press::Claim, Press::Refuse}, 175},
                      PressCase{"RefuseThenClaim", {Press::Refuse, Press::Claim}, 325}),
    [](const ::testing::TestParamInfo<PressCase>& test) { return test.param.name; });

TEST(SpinWheel, TurnsAtHalfATurnPerSecondUntilClaimed) {
  WheelWorld scene;
  // Half a turn per second is 180 degrees per second, so 0.5 s gives 90.
  scene.world.StepSeconds(0.5f);
  const float turned = scene.wheel->wheel->Owner().transform.LocalEuler().z;
  EXPECT_NEAR(turned, 90.0f, 1e-2f);
  // A claim disables the component too, so this stops the wheel in the same way without pressing
  // anything.
  scene.wheel->SetEnabled(false);
  scene.world.Step(10);
  EXPECT_FLOAT_EQ(scene.wheel->wheel->Owner().transform.LocalEuler().z, turned);
}

}  // namespace
}  // namespace Korvane::testing
