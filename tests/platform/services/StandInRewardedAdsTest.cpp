#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/StandInRewardedAds.h"

namespace platform {
namespace {

// A stand-in that keeps the request it was given until the test ends it.
class HeldStandIn : public AdStandIn {
 public:
  bool IsReady() const override { return !done; }
  void Play(std::string_view where, RewardedAds::Completion completion) override {
    placement = std::string(where);
    done = std::move(completion);
  }

  std::string placement;
  RewardedAds::Completion done;
};

struct Outcome {
  std::optional<AdResult> result;
  // The callback captures this, so the Outcome must stay in place for as long as the callback can
  // run.
  RewardedAds::Completion Record() {
    return [this](AdResult given) { result = given; };
  }
};

TEST(StandInRewardedAds, WithoutAStandInNoAdIsAvailable) {
  StandInRewardedAds ads;
  Outcome outcome;
  ads.Request("shop", outcome.Record());
  EXPECT_EQ(outcome.result, AdResult::NotAvailable);
}

TEST(StandInRewardedAds, TheStandInPlaysAndReportsThroughTheCompletion) {
  StandInRewardedAds ads;
  HeldStandIn standIn;
  ads.Attach(standIn);
  Outcome first;
  ads.Request("shop", first.Record());
  EXPECT_EQ(standIn.placement, "shop");
  EXPECT_FALSE(first.result);

  // The first completion is still held, so IsReady is false and a second request is refused at
  // once.
  Outcome second;
  ads.Request("wheel", second.Record());
  EXPECT_EQ(second.result, AdResult::NotAvailable);

  standIn.done(AdResult::Rewarded);
  EXPECT_EQ(first.result, AdResult::Rewarded);
}

TEST(StandInRewardedAds, OnlyTheAttachedStandInDetaches) {
  StandInRewardedAds ads;
  HeldStandIn old;
  HeldStandIn current;
  ads.Attach(old);
  ads.Attach(current);
  ads.Detach(old);
  EXPECT_TRUE(ads.HasStandIn());
  ads.Detach(current);
  EXPECT_FALSE(ads.HasStandIn());
}

}  // namespace
}  // namespace platform
