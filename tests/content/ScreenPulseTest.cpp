#include <gtest/gtest.h>

#include <algorithm>

#include "content/ScreenPulse.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::Content {
namespace {

// Out to 1.2 in 0.5 s and back in as long, over and over: two whole breaths stepped frame by
// frame stay between the two sizes and reach each.
TEST(ScreenPulse, GrowsAndShrinksBackAgain) {
  platform::testing::TestWorld world(0.05f);
  platform::SceneObject& prompt = world.CreateObject("Prompt");
  auto& pulse = prompt.AddComponent<ScreenPulse>();
  pulse.scale = 1.2f;
  pulse.seconds = 0.5f;
  float largest = 1.0f;
  float smallestAfterLargest = 2.0f;
  for (int frame = 0; frame < 40; ++frame) {
    world.Step(1);
    const float scale = prompt.transform.LocalScale().x;
    ASSERT_GE(scale, 1.0f - 1e-4f);
    ASSERT_LE(scale, 1.2f + 1e-4f);
    largest = std::max(largest, scale);
    if (largest > 1.19f) {
      smallestAfterLargest = std::min(smallestAfterLargest, scale);
    }
  }
  EXPECT_GT(largest, 1.19f);
  EXPECT_LT(smallestAfterLargest, 1.01f);
}

TEST(ScreenPulse, AHiddenPromptLeavesNoTweenRunning) {
  platform::testing::TestWorld world;
  platform::SceneObject& prompt = world.CreateObject("Prompt");
  prompt.AddComponent<ScreenPulse>();
  world.Step(2);
  auto& tweens = platform::TweenEngine::Of(world);
  ASSERT_EQ(tweens.ActiveCount(), 1u);
  prompt.SetActive(false);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace Korvane::Content
