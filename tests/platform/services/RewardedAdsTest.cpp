/*
 * Checks that an ad request answers through its callback: at once with NotAvailable when there is
 * no ad service, or later, when the test completes it by hand. Manual requests wait in a queue and
 * end oldest first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/services/ManualRewardedAds.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/UnavailableRewardedAds.h"

namespace platform {
namespace {

TEST(RewardedAds, WithoutAnAdServiceTheRequestEndsAtOnce) {
  UnavailableRewardedAds ads;
  std::optional<AdResult> result;
  ads.Request("double_reward", [&](AdResult r) { result = r; });
  EXPECT_EQ(result, AdResult::NotAvailable);
}

TEST(RewardedAds, AManualRequestWaitsForTheTest) {
  ManualRewardedAds ads;
  std::vector<AdResult> results;
  ads.Request("double_reward", [&](AdResult r) { results.push_back(r); });
  ads.Request("spin_again", [&](AdResult r) { results.push_back(r); });
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(ads.PendingCount(), 2u);
  EXPECT_EQ(ads.PendingPlacement(), "double_reward");

  EXPECT_TRUE(ads.CompleteNext(AdResult::Rewarded));
  EXPECT_EQ(ads.PendingPlacement(), "spin_again");
  EXPECT_TRUE(ads.CompleteNext(AdResult::Skipped));
  // With nothing pending, CompleteNext returns false and runs no callback, so results stays at two
  // entries.
  EXPECT_FALSE(ads.CompleteNext(AdResult::Rewarded));
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Rewarded, AdResult::Skipped}));
}

TEST(RewardedAds, ACompletionMayAskForTheNextAd) {
  ManualRewardedAds ads;
  int completed = 0;
  // This callback runs inside CompleteNext and adds to the same queue, so the queue has to cope
  // with being changed at that moment.
  ads.Request("first", [&](AdResult) {
    ++completed;
    ads.Request("second", [&](AdResult) { ++completed; });
  });
  EXPECT_TRUE(ads.CompleteNext(AdResult::Failed));
  EXPECT_EQ(ads.PendingPlacement(), "second");
  EXPECT_TRUE(ads.CompleteNext(AdResult::Failed));
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace platform
