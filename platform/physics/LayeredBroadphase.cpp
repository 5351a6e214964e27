/*
 * Answers Bullet's broadphase calls from box trees picked by filter group, with a bit mask of the
 * trees in use so that searches skip the empty ones. Creating a proxy, or moving it out of its
 * loose box, changes a tree and then searches for partners at once; that search only adds pairs.
 * Pairs leave the cache in the pair pass, which runs only if a loose box has changed since the
 * last one, or when a proxy is destroyed. Ray and box queries visit all occupied trees and leave
 * filtering to their callbacks.
 */
#include "platform/physics/LayeredBroadphase.h"

#include <algorithm>
#include <bit>

#include "platform/physics/BulletConvert.h"

namespace platform {

namespace {

// Room around a moving proxy's box, on every side.
constexpr float kMargin = 0.1f;

// 64 bits wide because the shared tree is number 32, one past what a 32-bit mask can hold.
std::uint64_t Bit(int tree) {
  return std::uint64_t{1} << tree;
}

BoxTree::Box BoxOf(const btVector3& min, const btVector3& max) {
  return {FromBullet(min), FromBullet(max)};
}

// Bit by bit, lowest first.
template <class Each>
void ForEachBit(std::uint64_t bits, Each&& each) {
  // Clears the lowest set bit each round: 0b1010 visits 1, then 3.
  for (; bits != 0; bits &= bits - 1) {
    each(std::countr_zero(bits));
  }
}

}  // namespace

LayeredBroadphase::LayeredBroadphase(float prediction)
    : pairs_(std::make_unique<btHashedOverlappingPairCache>()), prediction_(prediction) {}

LayeredBroadphase::~LayeredBroadphase() = default;

int LayeredBroadphase::TreeOf(int group) {
  // Group 8 has one bit and goes to tree 3; groups 0 and 6 go to the shared tree. Unsigned, so
  // that the group of layer 31, negative as an int, still counts as a single bit.
  const auto bits = static_cast<std::uint32_t>(group);
  return std::has_single_bit(bits) ? std::countr_zero(bits) : kSharedTree;
}

std::uint64_t LayeredBroadphase::TreesMet(int mask) const {
  // The mask goes through 32 bits first, since a mask of -1 would otherwise extend its sign into
  // the bits above the layers. The shared tree is added whatever the mask says, because its number
  // stands for no single group.
  return (std::uint64_t{static_cast<std::uint32_t>(mask)} | Bit(kSharedTree)) & occupied_;
}

const BoxTree::Box& LayeredBroadphase::LooseBoxOf(const Proxy& proxy) const {
  return trees_[proxy.tree].BoxOf(proxy.leaf);
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin,
                                                  const btVector3& aabbMax, int /*shapeType*/,
                                                  void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask,
                                                  btDispatcher* /*dispatcher*/) {
  if (idle_.empty()) {
    blocks_.push_back(std::make_unique<Proxy[]>(kProxyBlock));
    // So that giving every proxy back never allocates.
    idle_.reserve(blocks_.size() * kProxyBlock);
    // Last first, so they are handed out in the block's order.
    for (std::size_t i = kProxyBlock; i > 0; --i) {
      idle_.push_back(&blocks_.back()[i - 1]);
    }
  }
  // A pointer into a block stays valid as more blocks are added, since the vector holds only the
  // owners of the arrays.
  Proxy* proxy = idle_.back();
  idle_.pop_back();
  // Assigns the Bullet part alone; tree and leaf still hold the values of an earlier use until
  // they are set below.
  static_cast<btBroadphaseProxy&>(*proxy) =
      btBroadphaseProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  // Ids start at 1 and a reused proxy gets a new one. Bullet's pair cache hashes and orders pairs
  // by this id, so two live proxies must not share it.
  proxy->m_uniqueId = ++nextId_;
  proxy->tree = TreeOf(collisionFilterGroup);
  proxy->leaf = trees_[proxy->tree].Insert(BoxOf(aabbMin, aabbMax), proxy);
  occupied_ |= Bit(proxy->tree);
  // moved_ stays as it is: a new proxy can add pairs but cannot part any.
  FindPairs(*proxy);
  return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
  auto& proxy = static_cast<Proxy&>(*base);
  BoxTree& tree = trees_[proxy.tree];
  tree.Remove(proxy.leaf);
  proxy.leaf = BoxTree::kNone;
  if (tree.Empty()) {
    occupied_ &= ~Bit(proxy.tree);
  }
  // Must come before the proxy goes back to the idle list, or the next createProxy could hand out
  // an address that old pairs still name.
  pairs_->removeOverlappingPairsContainingProxy(&proxy, dispatcher);
  idle_.push_back(&proxy);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* base, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher* /*dispatcher*/) {
  auto& proxy = static_cast<Proxy&>(*base);
  BoxTree& tree = trees_[proxy.tree];
  const BoxTree::Box box = BoxOf(aabbMin, aabbMax);
  const BoxTree::Box& loose = tree.BoxOf(proxy.leaf);
  if (BoxTree::Holds(loose, box)) {
    // The exact box is kept up to date even when the tree is not touched: getAabb returns it, and
    // the next move is measured from it.
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    return;
  }
  if (BoxTree::Meet(loose, box)) {
    // A move: a loose box reaching `prediction` such moves ahead, on the axes it moves along.
    const Vec3 ahead = FromBullet(aabbMin - proxy.m_aabbMin) * prediction_;
    // With a prediction of 2, a move of (1, 0, -0.5) gives ahead = (2, 0, -1): the box grows by
    // 2.1 toward +x, 1.1 toward -z and 0.1 on the other sides.
    const BoxTree::Box grown{box.min - Vec3(kMargin) + glm::min(ahead, Vec3(0.0f)),
                             box.max + Vec3(kMargin) + glm::max(ahead, Vec3(0.0f))};
    tree.Move(proxy.leaf, grown);
  } else {
    tree.Move(proxy.leaf, box);  // a jump: the box where it landed, nothing more
  }
  // Stored only now, because the move above is the difference from the previous box.
  proxy.m_aabbMin = aabbMin;
  proxy.m_aabbMax = aabbMax;
  moved_ = true;
  FindPairs(proxy);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                                btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::FindPairs(Proxy& proxy) {
  // Searches with the loose box, not the exact one: a proxy moving inside its loose box does not
  // search again, so whatever it could reach there must be paired already.
  const BoxTree::Box box = LooseBoxOf(proxy);
  const auto meets = [&box](const BoxTree::Box& other) { return BoxTree::Meet(other, box); };
  const auto pair = [this, &proxy](void* other) {
    if (other != &proxy) {
      // A pair already in the cache is not added twice. Bullet's default filter wants each side's
      // group in the other's mask, so the trees left out by this proxy's mask hold no pair it
      // would accept.
      pairs_->addOverlappingPair(&proxy, static_cast<Proxy*>(other));
    }
  };
  ForEachBit(TreesMet(proxy.m_collisionFilterMask),
             [&](int tree) { trees_[tree].Search(meets, pair); });
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (!moved_) {
    return;  // no loose box changed, so no pair has parted
  }
  moved_ = false;
  btBroadphasePairArray& array = pairs_->getOverlappingPairArray();
  // From the back: removing a pair moves the last one into its place, which was seen already.
  for (int i = array.size(); i-- > 0;) {
    btBroadphasePair& pair = array[i];
    const auto& first = static_cast<const Proxy&>(*pair.m_pProxy0);
    const auto& second = static_cast<const Proxy&>(*pair.m_pProxy1);
    if (!BoxTree::Meet(LooseBoxOf(first), LooseBoxOf(second))) {
      pairs_->removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
  }
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& /*rayTo*/,
                                btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
  // Slabs: the ray from `rayFrom` along the callback's direction (its end is the callback's
  // reach, asked again at each box, since hits shorten it), against each box grown by the
  // extent of the swept shape (zero for a plain ray).
  const Vec3 from = FromBullet(rayFrom);
  const Vec3 inverse = FromBullet(callback.m_rayDirectionInverse);
  const Vec3 below = FromBullet(aabbMin);
  const Vec3 above = FromBullet(aabbMax);
  const auto crosses = [&](const BoxTree::Box& box) {
    // For a shape reaching from -1 to 1 and a box from 4 to 6 along +x, a ray from 0 gets near = 3
    // and far = 7. Along -x the two swap signs and order, which the min and max below sort out.
    const Vec3 near = (box.min - above - from) * inverse;
    const Vec3 far = (box.max - below - from) * inverse;
    const Vec3 low = glm::min(near, far);
    const Vec3 high = glm::max(near, far);
    // Starting at 0 rules out boxes wholly behind the ray, whose leave is negative.
    const float enter = std::max({low.x, low.y, low.z, 0.0f});
    const float leave = std::min({high.x, high.y, high.z, callback.m_lambda_max});
    return enter <= leave;
  };
  const auto hit = [&callback](void* proxy) {
    // The trees store Proxy pointers as void, so the cast must go back to Proxy before it goes to
    // the base.
    callback.process(static_cast<btBroadphaseProxy*>(static_cast<Proxy*>(proxy)));
  };
  ForEachBit(occupied_, [&](int tree) { trees_[tree].Search(crosses, hit); });
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
  const BoxTree::Box box = BoxOf(aabbMin, aabbMax);
  const auto meets = [&box](const BoxTree::Box& other) { return BoxTree::Meet(other, box); };
  const auto found = [&callback](void* proxy) {
    callback.process(static_cast<btBroadphaseProxy*>(static_cast<Proxy*>(proxy)));
  };
  ForEachBit(occupied_, [&](int tree) { trees_[tree].Search(meets, found); });
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  if (occupied_ == 0) {
    aabbMin = aabbMax = btVector3(0.0f, 0.0f, 0.0f);
    return;
  }
  // Starts from a real tree's bounds; starting from a zero box would pull the origin into the
  // result.
  BoxTree::Box bounds = trees_[std::countr_zero(occupied_)].Bounds();
  ForEachBit(occupied_, [&](int tree) {
    bounds.min = glm::min(bounds.min, trees_[tree].Bounds().min);
    bounds.max = glm::max(bounds.max, trees_[tree].Bounds().max);
  });
  aabbMin = ToBullet(bounds.min);
  aabbMax = ToBullet(bounds.max);
}

}  // namespace platform
