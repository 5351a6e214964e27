#include "platform/services/ManualRewardedAds.h"

#include <utility>

namespace platform {

void ManualRewardedAds::Request(std::string_view placement, Completion done) {
  pending_.push_back({std::string(placement), std::move(done)});
}

std::string ManualRewardedAds::PendingPlacement() const {
  return pending_.empty() ? std::string() : pending_.front().placement;
}

bool ManualRewardedAds::CompleteNext(AdResult result) {
  if (pending_.empty()) {
    return false;
  }
  // Taken out first: the completion may well ask for the next ad.
  Completion done = std::move(pending_.front().done);
  pending_.pop_front();
  if (done) {
    done(result);
  }
  return true;
}

}  // namespace platform
