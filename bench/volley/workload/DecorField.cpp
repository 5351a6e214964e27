/*
 * Places the decor nodes and starts one endless tween on each; from then on the world's tween
 * engine moves them, with no component on the nodes.
 */
#include "bench/volley/workload/DecorField.h"

#include "bench/volley/workload/VolleyRules.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace volley {

void BuildDecorField(platform::World& world, int count) {
  platform::TweenEngine& tweens = platform::TweenEngine::Of(world);
  for (int i = 0; i < count; ++i) {
    platform::SceneObject& node = world.CreateObject("Decor");
    // Even indices go left and odd ones right, while z grows evenly: of 100 nodes, number 25
    // stands at x 8, z 50, and sways to x 9.
    const float x = i % 2 == 0 ? -kDecorSide : kDecorSide;
    const float z = kDecorDepth * static_cast<float>(i) / static_cast<float>(count);
    node.transform.SetLocalPosition({x, 0.0f, z});
    tweens.MoveLocalAxis(node, platform::Axis::X, x + kDecorSway,
                         {.duration = kDecorLeg,
                          .ease = platform::Ease::InOutSine,
                          .loops = platform::kEndless,
                          .loopMode = platform::LoopMode::BackAndForth});
  }
}

}  // namespace volley
