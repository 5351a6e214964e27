#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class AdResult {
  // Watched to the end: grant the reward.
  Rewarded,
  // Closed before the end: no reward.
  Skipped,
  // No ad to show now (no network, no fill, no ad service in this build).
  NotAvailable,
  Failed,
};

// Ads the player chooses to watch for a reward.
class RewardedAds {
 public:
  using Completion = std::function<void(AdResult)>;

  virtual ~RewardedAds() = default;

  // Asks for an ad at `placement` (where in the game it was offered). `done` runs once, on the
  // game thread, either inside this call or later; never after the service is gone.
  virtual void Request(std::string_view placement, Completion done) = 0;
};

}  // namespace platform
