/*
 * Links an upgrade button to the rewarded-ads service: ShowAd sends the request, Finished passes
 * the outcome to the button, and Refresh shows the offer according to CanOffer, which reads the
 * two flags they set.
 */
#include "economy/RewardedUpgradeOffer.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Korvane::Tools::UpgradeSystem {

bool RewardedUpgradeOffer::CanOffer() const {
  return upgradeButton && !upgradeButton->HaveIMaxedOut() && !waiting_ && !unavailable_ &&
         GetWorld().FindService<platform::RewardedAds>() != nullptr;
}

void RewardedUpgradeOffer::ShowAd() {
  if (!CanOffer()) {
    return;
  }
  // Set before the request, so an answer that arrives during the call is not overwritten by a late
  // true.
  waiting_ = true;
  Refresh();
  platform::Ref<RewardedUpgradeOffer> self(this);
  GetWorld().FindService<platform::RewardedAds>()->Request(
      placement, [self](platform::AdResult result) {
        if (RewardedUpgradeOffer* offer = self.Get()) {
          offer->Finished(result);
        }
      });
}

void RewardedUpgradeOffer::Finished(platform::AdResult result) {
  waiting_ = false;
  if (result == platform::AdResult::NotAvailable || result == platform::AdResult::Failed) {
    platform::LogInfo("No rewarded ad for '{}'; the offer is withdrawn", placement);
    unavailable_ = true;
  }
  if (upgradeButton) {
    upgradeButton->AfterAd(result == platform::AdResult::Rewarded ? 1 : 0);
  }
  // A free level does not raise OnUpgrade, so the offer must refresh itself here, after AfterAd
  // may have maxed out the button.
  Refresh();
}

void RewardedUpgradeOffer::Refresh() {
  if (upgradeButton && upgradeButton->adArea) {
    upgradeButton->adArea->SetActive(CanOffer());
  }
}

void RewardedUpgradeOffer::OnStart() {
  if (upgradeButton) {
    upgradeButton->OnUpgrade.Listen(*this, [this] { Refresh(); });
  }
  Refresh();
}

}  // namespace Korvane::Tools::UpgradeSystem
