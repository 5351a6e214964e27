#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {

bool SameBits(Vec3 a, Vec3 b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

// Plain blends are advanced in batches; a tween with an update callback never is. The same
// tween made both ways must take exactly the same values at every frame, from start to end.
TEST(TweenBatch, ABatchedTweenMovesExactlyAsOneSteppedOnItsOwn) {
  struct Case {
    const char* name;
    bool axis;          // one axis of the local position, or the whole local scale
    TweenDef (*def)();  // TweenDef moves only: one is made for each tween
  };
  const Case cases[] = {
      {"endless back and forth, sine in-out", true,
       [] {
         return TweenDef{.duration = 1.5f,
                         .ease = Ease::InOutSine,
                         .loops = kEndless,
                         .loopMode = LoopMode::BackAndForth};
       }},
      {"endless restart, quad out", true,
       [] { return TweenDef{.duration = 0.7f, .loops = kEndless}; }},
      {"three legs back and forth, with a delay", true,
       [] {
         return TweenDef{.duration = 0.45f,
                         .delay = 0.3f,
                         .ease = Ease::OutSine,
                         .loops = 3,
                         .loopMode = LoopMode::BackAndForth};
       }},
      {"one leg, elastic", false,
       [] { return TweenDef{.duration = 2.0f, .ease = Ease::OutElastic}; }},
      {"endless, frames longer than a cycle", false,
       [] { return TweenDef{.duration = 0.004f, .ease = Ease::InSine, .loops = kEndless}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;  // 1/60 s frames
    TweenEngine& tweens = world.AddSystem<TweenEngine>();
    SceneObject& batched = world.CreateObject("batched");
    SceneObject& single = world.CreateObject("single");
    for (SceneObject* node : {&batched, &single}) {
      node->transform.SetLocalPosition({-8.0f, 0.5f, 40.0f});
      node->transform.SetLocalScale(Vec3(0.25f));
      TweenDef def = c.def();
      if (node == &single) {
        def.onUpdate = [] {};
      }
      if (c.axis) {
        tweens.MoveLocalAxis(*node, Axis::X, -7.0f, std::move(def));
      } else {
        tweens.Scale(*node, Vec3(1.5f, 0.5f, 2.0f), std::move(def));
      }
    }
    for (int frame = 1; frame <= 600; ++frame) {
      world.Step();
      ASSERT_TRUE(SameBits(batched.transform.LocalPosition(), single.transform.LocalPosition()))
          << "frame " << frame;
      ASSERT_TRUE(SameBits(batched.transform.LocalScale(), single.transform.LocalScale()))
          << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace platform
