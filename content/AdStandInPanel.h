#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/AdStandIn.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// The panel that stands in for a rewarded ad in a build without an ad network: it says so, counts
// down a few seconds of real time and then reports the ad as watched; closing it first reports a
// refusal. It attaches itself to the world's StandInRewardedAds while it runs (there must be
// one), and a panel that goes away in the middle of a countdown reports a refusal.
class AdStandInPanel : public platform::Component, public platform::AdStandIn {
 public:
  static constexpr float kDefaultSeconds = 5.0f;

  float seconds = kDefaultSeconds;
  // Shown while it plays; the panel's own object stays active to hear requests.
  platform::Ref<platform::SceneObject> panel;
  platform::Ref<platform::TextLabel> countdownText;

  bool IsReady() const override;
  void Play(std::string_view placement, platform::RewardedAds::Completion done) override;
  // The close button: ends the countdown as a refusal.
  void Close();
  float Remaining() const { return remaining_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Finish(platform::AdResult result);
  void ShowRemaining();

  platform::RewardedAds::Completion done_;
  float remaining_ = 0.0f;
  bool playing_ = false;
};

// The panel on a screen canvas of its own, drawn above the rest of the screen, hidden until an
// ad is requested.
AdStandInPanel& BuildAdStandInPanel(platform::World& world);

}  // namespace Korvane::Content
