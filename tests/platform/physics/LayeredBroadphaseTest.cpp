/*
 * Walks random boxes through a layered broadphase and compares its pair cache with a brute-force
 * answer, then checks that a box search and the overall bounds cover 32 layers. The first test
 * keeps its own centre and half size for each box, hands each move to the broadphase, runs the
 * pair pass and then reads the cache. Proxies go back through destroyProxy at the end of each
 * test, while the broadphase still exists.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/physics/LayeredBroadphase.h"

namespace platform {
namespace {

// The test's own copy of a box beside its proxy. centre - half and centre + half must equal the
// bounds last given to the broadphase, or the comparison means nothing.
struct Mover {
  btBroadphaseProxy* proxy;
  btVector3 centre;
  btVector3 half;
};

// On each axis the gap is the distance between centres less both half sizes, so zero counts as
// meeting: centres 3 apart with halves 1 and 2 give 0.
bool BoxesMeet(const Mover& a, const Mover& b) {
  const btVector3 gap = (a.centre - b.centre).absolute() - (a.half + b.half);
  return gap.x() <= 0.0f && gap.y() <= 0.0f && gap.z() <= 0.0f;
}

// Both directions must agree. Layer 0 (group 0001, mask 0110) and layer 2 (group 0100, mask 0101)
// each find their bit in the other's mask.
bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
         (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

// Layer 0 meets 1 and 2, layer 2 meets itself too, layer 3 meets nothing; bodies drift, most
// of them a little at each step and some far at once, and every step ends with the pair pass.
TEST(LayeredBroadphase, PairsEveryTouchingBoxOfLayersThatMeetAndNoOthers) {
  LayeredBroadphase broadphase(4.0f);
  auto& pairs = static_cast<btHashedOverlappingPairCache&>(*broadphase.getOverlappingPairCache());
  // Indexed by layer, with bit n standing for layer n: 0b0110 lets layer 0 meet layers 1 and 2.
  const int masks[] = {0b0110, 0b0001, 0b0101, 0b0000};
  std::mt19937 random(5);
  std::uniform_real_distribution<float> place(-10.0f, 10.0f);
  std::uniform_real_distribution<float> size(0.2f, 2.0f);
  std::uniform_real_distribution<float> drift(-0.3f, 0.3f);
  std::vector<Mover> movers;
  for (int i = 0; i < 80; ++i) {
    const int layer = i % 4;
    const btVector3 centre(place(random), place(random), place(random));
    const btVector3 half(size(random), size(random), size(random));
    movers.push_back({broadphase.createProxy(centre - half, centre + half, 0, nullptr, 1 << layer,
                                             masks[layer], nullptr),
                      centre, half});
  }
  for (int step = 0; step < 200; ++step) {
    for (Mover& mover : movers) {
      // About one mover in fifty jumps, so one or two of the 80 in a typical step. The others
      // drift in x and z, and y changes only with a jump.
      const bool jumps = random() % 50 == 0;
      mover.centre = jumps ? btVector3(place(random), place(random), place(random))
                           : mover.centre + btVector3(drift(random), 0.0f, drift(random));
      broadphase.setAabb(mover.proxy, mover.centre - mover.half, mover.centre + mover.half,
                         nullptr);
    }
    broadphase.calculateOverlappingPairs(nullptr);
    // Missing pairs fail here. A cached pair whose boxes do not touch is tolerated, since a
    // broadphase may report near misses; the loop after this one rejects extra pairs only by
    // layer.
    for (std::size_t i = 0; i < movers.size(); ++i) {
      for (std::size_t j = i + 1; j < movers.size(); ++j) {
        const bool expected =
            LayersMeet(*movers[i].proxy, *movers[j].proxy) && BoxesMeet(movers[i], movers[j]);
        if (expected) {
          ASSERT_NE(pairs.findPair(movers[i].proxy, movers[j].proxy), nullptr)
              << "step " << step << ", " << i << " and " << j;
        }
      }
    }
    for (int k = 0; k < pairs.getNumOverlappingPairs(); ++k) {
      const btBroadphasePair& pair = pairs.getOverlappingPairArray()[k];
      ASSERT_TRUE(LayersMeet(*pair.m_pProxy0, *pair.m_pProxy1)) << "step " << step;
    }
  }
  for (Mover& mover : movers) {
    broadphase.destroyProxy(mover.proxy, nullptr);
  }
  // No pair pass runs after the removals, so destroyProxy itself must have taken the pairs out of
  // the cache.
  EXPECT_EQ(pairs.getNumOverlappingPairs(), 0);
}

TEST(LayeredBroadphase, BoxSearchesSeeEveryLayer) {
  LayeredBroadphase broadphase(4.0f);
  std::vector<btBroadphaseProxy*> proxies;
  for (int layer = 0; layer < 32; ++layer) {
    const btVector3 centre(static_cast<float>(layer), 0.0f, 0.0f);
    // The shift is done unsigned so that layer 31 does not overflow an int. With mask 0 no two
    // proxies pair, yet the search must still report them.
    proxies.push_back(broadphase.createProxy(centre - btVector3(0.4f, 0.4f, 0.4f),
                                             centre + btVector3(0.4f, 0.4f, 0.4f), 0, nullptr,
                                             static_cast<int>(1u << layer), 0, nullptr));
  }
  struct Counter : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy*) override {
      ++found;
      return true;
    }
    int found = 0;
  } counter;
  broadphase.aabbTest(btVector3(-1.0f, -1.0f, -1.0f), btVector3(40.0f, 1.0f, 1.0f), counter);
  EXPECT_EQ(counter.found, 32);
  btVector3 min;
  btVector3 max;
  broadphase.getBroadphaseAabb(min, max);
  // The bounds are the exact box edges, 0 - 0.4 and 31 + 0.4, with no margin added.
  EXPECT_FLOAT_EQ(min.x(), -0.4f);
  EXPECT_FLOAT_EQ(max.x(), 31.4f);
  for (btBroadphaseProxy* proxy : proxies) {
    broadphase.destroyProxy(proxy, nullptr);
  }
}

}  // namespace
}  // namespace platform
