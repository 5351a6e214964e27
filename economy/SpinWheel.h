#pragma once

#include "economy/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Tools::SpinWheel {

// The bonus wheel at the end of a level: it turns under the pointer and offers the multiplier
// under it on the level's earnings (money − initMoney). Claiming saves money + bonus and loads
// the game scene; refusing saves the money alone and loads it. The first choice stands: a later
// press of the other button changes nothing, and a second claim stores the same total again.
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
  // The one place the bonus is worked out, for the text and for the claim: the earnings times
  // the multiplier, truncated toward zero and saturated to the money range.
  int Bonus() const;

  // Claim: stops the wheel, saves money + Bonus(), loads the game scene.
  void ButtonHandler();
  // Refuse: saves the money, loads the game scene.
  void RefuseOffer();

  // Turns the wheel and shows "Claim {0}x" and "+{0}".
  void OnFrame() override;

 private:
  enum class Choice { None, Claimed, Refused };

  Choice choice_ = Choice::None;
};

}  // namespace Korvane::Tools::SpinWheel
