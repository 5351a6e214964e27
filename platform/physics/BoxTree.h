#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// A dynamic tree of axis-aligned boxes, each leaf carrying a pointer: insert, remove, move and
// search in logarithmic time. An insert goes down to the leaf whose box centre is nearest, a
// move back into the smallest subtree around its old place that holds its new box, and every
// change rebalances on the way up (a rotation wherever one side has grown two levels taller
// than the other), so the tree stays shallow whatever order the boxes come in: sorted rows of
// gates, or pooled colliders parked side by side. Nodes live in one array with a free list and
// searches keep their stack in a local array, so a tree of steady size allocates nothing.
class BoxTree {
 public:
  struct Box {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
  };
  static constexpr std::int32_t kNone = -1;

  // Touching boxes meet. Inline, and without short cuts: searches ask at every node, and six
  // comparisons are cheaper than the branches between them.
  static bool Meet(const Box& a, const Box& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) &
           (a.max.y >= b.min.y) & (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
  }
  // Whether `outer` holds all of `inner`.
  static bool Holds(const Box& outer, const Box& inner) {
    return (outer.min.x <= inner.min.x) & (outer.max.x >= inner.max.x) &
           (outer.min.y <= inner.min.y) & (outer.max.y >= inner.max.y) &
           (outer.min.z <= inner.min.z) & (outer.max.z >= inner.max.z);
  }

  // A new leaf; its number stays valid until it is removed.
  std::int32_t Insert(const Box& box, void* payload);
  void Remove(std::int32_t leaf);
  // Gives a leaf a new box; it keeps its number.
  void Move(std::int32_t leaf, const Box& box);

  const Box& BoxOf(std::int32_t leaf) const { return nodes_[leaf].box; }
  bool Empty() const { return root_ == kNone; }
  // The box around every leaf; the tree must not be empty.
  const Box& Bounds() const { return nodes_[root_].box; }
  // Levels below the root (0 for a single leaf, -1 when empty).
  int Height() const { return root_ == kNone ? -1 : nodes_[root_].height; }

  // Walks the tree into every box that `enters` accepts and calls visit(payload) for each leaf
  // it reaches. Neither may change the tree.
  template <class Enters, class Visit>
  void Search(Enters&& enters, Visit&& visit) const;

 private:
  struct Node {
    Box box;
    void* payload = nullptr;
    std::int32_t parent = kNone;  // the next free node, while free
    std::int32_t first = kNone;   // children; none for a leaf
    std::int32_t second = kNone;
    std::int32_t height = 0;
  };

  // A balanced tree of fewer than 2^31 leaves is less than 46 levels high, and a search holds
  // at most one node more than the levels it has gone down.
  static constexpr std::size_t kMostPending = 64;

  bool IsLeaf(std::int32_t node) const { return nodes_[node].first == kNone; }
  std::int32_t Allocate();
  void Free(std::int32_t node);
  // Hangs the leaf in the subtree of `top`, beside the leaf nearest to it.
  void Attach(std::int32_t leaf, std::int32_t top);
  // Takes the leaf out; returns the node it hung from until then, or none.
  std::int32_t Detach(std::int32_t leaf);
  // Replaces `from` with `to` among the children of `parent` (or as the root).
  void Relink(std::int32_t parent, std::int32_t from, std::int32_t to);
  // From `node` up to the root: rebalances, and refits boxes and heights.
  void Repair(std::int32_t node);
  // Rotates the taller child of `node` up if the children differ by more than one level;
  // returns the node now in its place.
  std::int32_t Balance(std::int32_t node);
  std::int32_t Lift(std::int32_t node, std::int32_t child);
  void Refit(std::int32_t node);

  std::vector<Node> nodes_;
  std::int32_t root_ = kNone;
  std::int32_t free_ = kNone;
};

template <class Enters, class Visit>
void BoxTree::Search(Enters&& enters, Visit&& visit) const {
  if (root_ == kNone) {
    return;
  }
  std::array<std::int32_t, kMostPending> pending;
  std::size_t count = 0;
  pending[count++] = root_;
  while (count > 0) {
    const Node& node = nodes_[pending[--count]];
    if (!enters(node.box)) {
      continue;
    }
    if (node.first == kNone) {
      visit(node.payload);
    } else {
      pending[count++] = node.second;
      pending[count++] = node.first;
    }
  }
}

}  // namespace platform
