/*
 * Runs the bonus wheel: OnFrame turns it and shows the current offer, and either button handler
 * saves through GameData and loads the game scene.
 */
#include "economy/SpinWheel.h"

#include <fmt/format.h>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "main/SaturatingInt.h"
#include "platform/core/World.h"
#include "platform/ui/NumberFormat.h"

namespace Korvane::Tools::SpinWheel {

namespace {
Main::GameData& Data() {
  return Main::Registered(Main::CORE::DATA, "GameData");
}
}  // namespace

float SpinWheel::Multiplier() const {
  return handle ? handle->multiplier : 1.0f;
}

int SpinWheel::Bonus() const {
  const Main::GameData& data = Data();
  const double earnings = static_cast<double>(data.money) - static_cast<double>(data.initMoney);
  // Money 150 from a start of 100 at multiplier 1.5 gives 75. Subtracting as doubles keeps the
  // difference from overflowing an integer before TruncateToInt limits the result.
  return Main::TruncateToInt(earnings * static_cast<double>(Multiplier()));
}

void SpinWheel::ButtonHandler() {
  SetEnabled(false);
  // The money in memory stays as it is, so a second claim stores the same total.
  Data().SaveMoneyWithBonus(Multiplier());
  GetWorld().LoadScene(kGameScene);
}

void SpinWheel::RefuseOffer() {
  Data().SaveMoney();
  GetWorld().LoadScene(kGameScene);
}

void SpinWheel::OnFrame() {
  if (wheel) {
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
    // seconds turns the wheel 3.6 degrees.
    wheel->Owner().transform.Rotate({0.0f, 0.0f, kDegreesPerSecond * GetWorld().Time().frameTime});
  }
  if (infoText) {
    infoText->text = fmt::format("Claim {}x", platform::FormatGeneral(Multiplier()));
  }
  if (moneyText) {
    moneyText->text = fmt::format("+{}", Bonus());
  }
}

}  // namespace Korvane::Tools::SpinWheel
