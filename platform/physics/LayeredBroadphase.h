#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BoxTree.h"

namespace platform {

// The Bullet broadphase of the physics world: one box tree per collision layer (the proxy's
// filter group), so a collider that moves searches only the trees of the layers its mask
// meets. A shot that meets only gates never walks past the other shots, however close they fly,
// nor past the pooled ones parked together.
//
// Boxes in the trees are loose: a moving proxy's box reaches a margin (0.1) around it and
// `prediction` times its last move ahead, on the axes it moves along, so most moves stay inside
// it and cost no tree change; a jump (a box that does not meet the old one) takes the exact box
// where it lands. A move that leaves its box moves the leaf and searches for new pairs at once;
// pairs whose boxes no longer meet are dropped at the next pair pass. So every pair of proxies
// whose boxes meet (and that the pair cache's filter accepts) is in the cache.
//
// Steady steps allocate nothing: proxies and tree nodes are reused, and searches keep their
// stack on the stack. (Bullet's pair cache, which this owns, still grows by doubling at a new
// peak of pairs.)
class LayeredBroadphase : public btBroadphaseInterface {
 public:
  explicit LayeredBroadphase(float prediction);
  LayeredBroadphase(const LayeredBroadphase&) = delete;
  LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;
  ~LayeredBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  // The pair pass: drops the pairs whose boxes parted.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return pairs_.get(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return pairs_.get(); }
  // The loose boxes of everything in the trees; zero when they are empty.
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  // Groups of one layer each have a tree of their own; any other group shares the last one,
  // which every search visits.
  static constexpr int kLayers = 32;
  static constexpr int kSharedTree = kLayers;

  struct Proxy : btBroadphaseProxy {
    std::int32_t leaf = BoxTree::kNone;
    int tree = kSharedTree;
  };

  static int TreeOf(int group);
  // The trees a proxy with this mask searches.
  std::uint64_t TreesMet(int mask) const;
  // Adds the pairs of `proxy` with every proxy its loose box meets in the trees it may meet.
  void FindPairs(Proxy& proxy);
  const BoxTree::Box& LooseBoxOf(const Proxy& proxy) const;

  std::array<BoxTree, kLayers + 1> trees_;
  std::unique_ptr<btHashedOverlappingPairCache> pairs_;
  // Made kProxyBlock at a time, so a scene that switches colliders on as it plays (a level's
  // pieces coming into use) allocates once per block rather than at each new peak.
  static constexpr std::size_t kProxyBlock = 64;
  std::vector<std::unique_ptr<Proxy[]>> blocks_;
  std::vector<Proxy*> idle_;    // proxies given back or not used yet, for the next createProxy
  std::uint64_t occupied_ = 0;  // trees with leaves
  bool moved_ = false;          // a loose box changed since the last pair pass
  float prediction_;
  int nextId_ = 0;
};

}  // namespace platform
