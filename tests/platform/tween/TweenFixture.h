#pragma once

#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

// A world with a tween engine and one node, stepped in quarter seconds so that tween times
// land exactly on frames.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  testing::TestWorld world{kFrame};
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& node = world.CreateObject("node");

  float LocalX() const { return node.transform.LocalPosition().x; }
};

}  // namespace platform
