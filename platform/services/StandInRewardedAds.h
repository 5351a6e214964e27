#pragma once

#include "platform/services/AdStandIn.h"
#include "platform/services/RewardedAds.h"

namespace platform {

// Rewarded ads for a build with no ad network: requests are played by the stand-in the game
// attaches (a panel of the running scene). With none attached, or with the one attached busy,
// a request ends at once with NotAvailable.
class StandInRewardedAds final : public RewardedAds {
 public:
  void Request(std::string_view placement, Completion done) override;

  // The stand-in must detach before it goes; attaching replaces the previous one.
  void Attach(AdStandIn& standIn) { standIn_ = &standIn; }
  // Only detaches `standIn` if it is the one attached (a scene's new panel may attach before the
  // old one leaves).
  void Detach(const AdStandIn& standIn);
  bool HasStandIn() const { return standIn_ != nullptr; }

 private:
  AdStandIn* standIn_ = nullptr;
};

}  // namespace platform
