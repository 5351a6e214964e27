#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/services/RewardedAds.h"

namespace platform {

// Rewarded ads for tests: requests wait until the test completes them, oldest first.
class ManualRewardedAds final : public RewardedAds {
 public:
  void Request(std::string_view placement, Completion done) override;

  std::size_t PendingCount() const { return pending_.size(); }
  // The placement of the oldest waiting request; empty when none waits.
  std::string PendingPlacement() const;
  // Ends the oldest waiting request with `result`; false when none waits.
  bool CompleteNext(AdResult result);

 private:
  struct Pending {
    std::string placement;
    Completion done;
  };

  std::deque<Pending> pending_;
};

}  // namespace platform
