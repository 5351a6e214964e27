#pragma once

#include "economy/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Tools::SpinWheel {

// The bonus wheel at the end of a level: it turns under the pointer and offers the multiplier
// under it on the level's earnings (money − initMoney). Claiming saves money + bonus and loads
// the game scene; refusing saves the money alone and loads it. A claim leaves the money in
// memory as it is, so a second claim before the reload stores the same total again.
class SpinWheel : public platform::Component {
 public:
  static constexpr float kDegreesPerSecond = 180.0f;
  static constexpr int kGameScene = 1;

  platform::Ref<platform::ScreenRect> wheel;
  platform::Ref<Handle> handle;
  platform::Ref<platform::TextLabel> infoText;
  platform::Ref<platform::TextLabel> moneyText;

  // The handle's multiplier; 1 without a handle.
  float Multiplier() const;
  // The bonus on show: the earnings times the multiplier, truncated toward zero and saturated
  // to the money range, as GameData::SaveMoneyWithBonus pays it.
  int Bonus() const;

  // Claim: stops the wheel, saves money + Bonus() through GameData, loads the game scene.
  void ButtonHandler();
  // Refuse: saves the money, loads the game scene.
  void RefuseOffer();

  // Turns the wheel and shows "Claim {0}x" and "+{0}".
  void OnFrame() override;
};

}  // namespace Korvane::Tools::SpinWheel
