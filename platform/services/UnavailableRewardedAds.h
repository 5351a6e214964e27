#pragma once

#include "platform/services/RewardedAds.h"

namespace platform {

// Rewarded ads for a build with no ad service: every request ends at once, NotAvailable.
class UnavailableRewardedAds final : public RewardedAds {
 public:
  void Request(std::string_view placement, Completion done) override;
};

}  // namespace platform
