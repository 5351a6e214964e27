#pragma once

#include <string>

#include "economy/UpgradeButton.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/RewardedAds.h"

namespace Korvane::Tools::UpgradeSystem {

// The rewarded-ad offer of one upgrade button: a press asks the rewarded-ads service for an ad
// and hands its result to the button's AfterAd (1 for an ad watched to the end, 0 otherwise).
// The button's adArea shows only while the offer can be used: the button is not maxed out, the
// world has an ad service, no ad of this offer is playing, and no request of this scene was
// answered with "no ad available" or a failure.
class RewardedUpgradeOffer : public platform::Component {
 public:
  platform::Ref<UpgradeButton> upgradeButton;
  // Where the ad is offered, for the ad service.
  std::string placement = "upgrade";

  bool CanOffer() const;
  // The press of the offer (wired in the scene).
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
