#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

// A world with a tween engine and one node, stepped in quarter seconds so that tween times
// land exactly on frames.
class TweenFixture : public ::testing::Test {
 public:
  // A gate's punch: two 0.1 s legs, sine out to 1.1 and sine in back to 1, so the scale is
  // s(t) = 1 + 0.1 sin(pi t / 0.2). Tests with worlds of their own use it too.
  static TweenHandle GatePunch(TweenEngine& engine, SceneObject& visual, TweenDef def = {}) {
    return engine.Sequence(std::move(def))
        .Append(engine.Scale(visual, Vec3(1.1f), {.duration = 0.1f, .ease = Ease::OutSine}))
        .Append(engine.Scale(visual, Vec3(1.0f), {.duration = 0.1f, .ease = Ease::InSine}));
  }

 protected:
  static constexpr float kFrame = 0.25f;

  testing::TestWorld world{kFrame};
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& node = world.CreateObject("node");

  float LocalX() const { return node.transform.LocalPosition().x; }
};

}  // namespace platform
