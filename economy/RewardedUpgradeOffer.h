#pragma once

#include <string>

#include "economy/UpgradeButton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/Button.h"

namespace Korvane::Tools::UpgradeSystem {

// The rewarded-ad offer of one upgrade button: a press asks the rewarded-ads service for an ad
// and hands its result to the button's AfterAd (1 for an ad watched to the end, 0 otherwise).
// The button's adArea shows only while the offer can be used: the button is not maxed out, the
// world has an ad service, no ad of this offer is playing, and no request of this scene was
// answered with "no ad available" or a failure.
class RewardedUpgradeOffer : public platform::Component {
 public:
  platform::Ref<UpgradeButton> upgradeButton;
  // The press that asks for the ad.
  platform::Ref<platform::Button> adButton;
  // Where the ad is offered, for the ad service.
  std::string placement = "upgrade";

  bool CanOffer() const;
  // The press.
  void ShowAd();
  // Shows or hides the button's adArea.
  void Refresh();

  void OnStart() override;

 private:
  void Finished(platform::AdResult result);

  bool waiting_ = false;
  bool unavailable_ = false;
};

}  // namespace Korvane::Tools::UpgradeSystem
