#include "platform/physics/BoxTree.h"

#include <algorithm>

namespace platform {

namespace {

BoxTree::Box Union(const BoxTree::Box& a, const BoxTree::Box& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

std::int32_t BoxTree::Insert(const Box& box, void* payload) {
  const std::int32_t leaf = Allocate();
  nodes_[leaf].box = box;
  nodes_[leaf].payload = payload;
  Attach(leaf, root_);
  return leaf;
}

void BoxTree::Remove(std::int32_t leaf) {
  Detach(leaf);
  Free(leaf);
}

void BoxTree::Move(std::int32_t leaf, const Box& box) {
  // Most moves are short: the leaf goes back into the smallest subtree around its old place
  // that holds its new box, so the way down and the repairs on the way up stay short too.
  std::int32_t top = Detach(leaf);
  while (top != kNone && !Holds(nodes_[top].box, box)) {
    top = nodes_[top].parent;
  }
  nodes_[leaf].box = box;
  Attach(leaf, top != kNone ? top : root_);
}

std::int32_t BoxTree::Allocate() {
  if (free_ == kNone) {
    nodes_.emplace_back();
    return static_cast<std::int32_t>(nodes_.size() - 1);
  }
  const std::int32_t node = free_;
  free_ = nodes_[node].parent;
  nodes_[node] = Node{};
  return node;
}

void BoxTree::Free(std::int32_t node) {
  nodes_[node].parent = free_;
  nodes_[node].height = -1;
  free_ = node;
}

void BoxTree::Attach(std::int32_t leaf, std::int32_t top) {
  nodes_[leaf].parent = kNone;
  if (root_ == kNone) {
    root_ = leaf;
    return;
  }
  // Down to the nearest leaf, by the distance of the box centres: cheap at every level, and
  // the rebalancing on the way back up keeps the tree shallow.
  const Box box = nodes_[leaf].box;
  const Vec3 centre = box.min + box.max;
  const auto distance = [this, centre](std::int32_t node) {
    const Vec3 d = glm::abs(nodes_[node].box.min + nodes_[node].box.max - centre);
    return d.x + d.y + d.z;
  };
  std::int32_t sibling = top;
  while (!IsLeaf(sibling)) {
    const Node& node = nodes_[sibling];
    sibling = distance(node.first) <= distance(node.second) ? node.first : node.second;
  }
  const std::int32_t oldParent = nodes_[sibling].parent;
  const std::int32_t parent = Allocate();
  Node& joint = nodes_[parent];
  joint.parent = oldParent;
  joint.first = sibling;
  joint.second = leaf;
  joint.box = Union(nodes_[sibling].box, box);
  joint.height = nodes_[sibling].height + 1;
  Relink(oldParent, sibling, parent);
  nodes_[sibling].parent = parent;
  nodes_[leaf].parent = parent;
  Repair(oldParent);  // the new parent holds two leaves: balanced, and its box is right
}

std::int32_t BoxTree::Detach(std::int32_t leaf) {
  if (leaf == root_) {
    root_ = kNone;
    return kNone;
  }
  const std::int32_t parent = nodes_[leaf].parent;
  const std::int32_t grandparent = nodes_[parent].parent;
  const std::int32_t sibling =
      nodes_[parent].first == leaf ? nodes_[parent].second : nodes_[parent].first;
  Relink(grandparent, parent, sibling);
  nodes_[sibling].parent = grandparent;
  Free(parent);
  Repair(grandparent);
  return nodes_[sibling].parent;
}

void BoxTree::Relink(std::int32_t parent, std::int32_t from, std::int32_t to) {
  if (parent == kNone) {
    root_ = to;
  } else if (nodes_[parent].first == from) {
    nodes_[parent].first = to;
  } else {
    nodes_[parent].second = to;
  }
}

void BoxTree::Repair(std::int32_t node) {
  while (node != kNone) {
    const std::int32_t top = Balance(node);
    const Box box = nodes_[top].box;
    const std::int32_t height = nodes_[top].height;
    Refit(top);
    const Node& now = nodes_[top];
    // Above an unturned node whose box and height stayed the same, nothing changes.
    if (top == node && now.height == height && now.box.min == box.min && now.box.max == box.max) {
      return;
    }
    node = now.parent;
  }
}

void BoxTree::Refit(std::int32_t node) {
  Node& n = nodes_[node];
  n.box = Union(nodes_[n.first].box, nodes_[n.second].box);
  n.height = 1 + std::max(nodes_[n.first].height, nodes_[n.second].height);
}

std::int32_t BoxTree::Balance(std::int32_t node) {
  const Node& n = nodes_[node];
  const std::int32_t lean = nodes_[n.second].height - nodes_[n.first].height;
  if (lean > 1) {
    return Lift(node, n.second);
  }
  if (lean < -1) {
    return Lift(node, n.first);
  }
  return node;
}

// `child` takes the place of `node`; `node` keeps its other child and takes the shorter of
// the child's two, and the child keeps the taller.
std::int32_t BoxTree::Lift(std::int32_t node, std::int32_t child) {
  const std::int32_t parent = nodes_[node].parent;
  const std::int32_t left = nodes_[child].first;
  const std::int32_t right = nodes_[child].second;
  const bool leftTaller = nodes_[left].height > nodes_[right].height;
  const std::int32_t kept = leftTaller ? left : right;
  const std::int32_t handed = leftTaller ? right : left;

  if (nodes_[node].first == child) {
    nodes_[node].first = handed;
  } else {
    nodes_[node].second = handed;
  }
  nodes_[handed].parent = node;
  nodes_[child].first = node;
  nodes_[child].second = kept;
  nodes_[child].parent = parent;
  nodes_[node].parent = child;
  Relink(parent, node, child);
  Refit(node);
  Refit(child);
  return child;
}

}  // namespace platform
