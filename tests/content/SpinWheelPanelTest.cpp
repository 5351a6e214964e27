#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "content/SpinWheelPanel.h"
#include "main/PreferenceKeys.h"
#include "platform/ui/NumberFormat.h"
#include "tests/content/ShopScreenFixture.h"

namespace Korvane::Content {
namespace {

// Built inside the hidden success panel, which the end of the run shows.
TEST(SpinWheelPanel, OneTurnShowsEverySegmentAndTheClaimPaysWhatItShows) {
  testing::ShopScreen screen;
  screen.panel->SetActive(false);
  const SpinWheelPanel panel = BuildSpinWheelPanel(screen.world, *screen.panel);
  screen.panel->SetActive(true);
  screen.data->Money(100);
  screen.data->SetInitials();
  screen.data->AddMoney(60);

  // The first physics step comes with the second frame; until then no segment was touched.
  screen.world.Step(1);
  EXPECT_EQ(panel.wheel.infoText->text, "Claim 1x");
  std::set<float> seen;
  for (int frame = 0; frame < 120; ++frame) {
    screen.world.Step(1);
    seen.insert(panel.handle.multiplier);
    ASSERT_EQ(panel.wheel.infoText->text,
              fmt::format("Claim {}x", platform::FormatGeneral(panel.handle.multiplier)));
  }
  EXPECT_EQ(seen, (std::set<float>{1.5f, 2.0f, 5.0f}));

  const std::string bonus = panel.wheel.moneyText->text;
  const float multiplier = panel.handle.multiplier;
  panel.claimButton.Click();
  // The claim shows the bonus flying in first; the wheel stands still meanwhile, so what it
  // saves is what it showed, and neither button answers again.
  EXPECT_FALSE(panel.refuseButton.interactable);
  screen.world.StepSeconds(panel.claim.seconds * 0.5f);
  EXPECT_EQ(panel.handle.multiplier, multiplier);
  EXPECT_EQ(panel.wheel.moneyText->text, bonus);
  EXPECT_FALSE(screen.world.Preferences().HasKey(Main::PreferenceKeys::kMoney));
  screen.world.StepSeconds(panel.claim.seconds * 0.5f + 0.05f);
  EXPECT_EQ(
      fmt::format("+{}", screen.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0) - 160),
      bonus);
}

TEST(SpinWheelPanel, RefusingSavesTheMoneyWithoutBonus) {
  testing::ShopScreen screen;
  const SpinWheelPanel panel = BuildSpinWheelPanel(screen.world, *screen.panel);
  screen.data->Money(100);
  screen.data->SetInitials();
  screen.data->AddMoney(60);
  screen.world.Step(10);
  panel.refuseButton.Click();
  EXPECT_EQ(screen.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), 160);
}

}  // namespace
}  // namespace Korvane::Content
