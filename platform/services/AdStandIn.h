#pragma once

#include <string_view>

#include "platform/services/RewardedAds.h"

namespace platform {

// Where a build without an ad network plays something in place of an ad: a panel of the game
// that says so honestly. It reports through the same completion a real network would.
class AdStandIn {
 public:
  virtual ~AdStandIn() = default;

  // Whether it can take a request now (not busy with one).
  virtual bool IsReady() const = 0;
  // Plays the stand-in for `placement`. `done` runs exactly once: Rewarded when it ran to the
  // end, Skipped when the player closed it or it went away first.
  virtual void Play(std::string_view placement, RewardedAds::Completion done) = 0;
};

}  // namespace platform
