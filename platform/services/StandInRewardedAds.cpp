#include "platform/services/StandInRewardedAds.h"

#include <utility>

#include "platform/core/Log.h"

namespace platform {

void StandInRewardedAds::Request(std::string_view placement, Completion done) {
  if (standIn_ == nullptr || !standIn_->IsReady()) {
    LogDebug("Rewarded ad at '{}': no stand-in ready to play it", placement);
    if (done) {
      done(AdResult::NotAvailable);
    }
    return;
  }
  standIn_->Play(placement, std::move(done));
}

void StandInRewardedAds::Detach(const AdStandIn& standIn) {
  // Compared by address: after attaching A and then B, detaching A leaves B attached.
  if (standIn_ == &standIn) {
    standIn_ = nullptr;
  }
}

}  // namespace platform
