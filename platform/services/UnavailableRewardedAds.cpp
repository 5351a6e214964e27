/*
 * Answers within the call, so a completion runs before Request returns; an empty one is skipped.
 */
#include "platform/services/UnavailableRewardedAds.h"

#include "platform/core/Log.h"

namespace platform {

void UnavailableRewardedAds::Request(std::string_view placement, Completion done) {
  LogDebug("Rewarded ad at '{}': no ad service in this build", placement);
  if (done) {
    done(AdResult::NotAvailable);
  }
}

}  // namespace platform
