#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class SceneObject;

// Placement of a scene object: local position, rotation and scale relative to its parent, with
// the world values derived lazily and cached. Changing a transform marks its whole subtree
// stale; reading a world value recomputes only the chain above it.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return *owner_; }

  // --- local placement
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEuler() const;
  // Inline, like the stale marking they end with: tweens and the physics write thousands of
  // placements a frame, mostly of nodes without children.
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkStale();
  }
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkStale();
  }
  void SetLocalEuler(Vec3 degrees);

  // --- world placement
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 Euler() const;
  // World scale as far as a rotated, scaled hierarchy allows (exact without skew).
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees);
  void SetPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
  // Moves along the transform's own axes.
  void TranslateLocal(Vec3 offset);
  // Moves in world axes.
  void TranslateWorld(Vec3 offset);
  void Rotate(Vec3 eulerDegrees);
  // Turns the forward axis toward a world point.
  void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 PointToWorld(Vec3 localPoint) const;
  Vec3 PointToLocal(Vec3 worldPoint) const;
  Vec3 DirectionToWorld(Vec3 localDirection) const;  // rotation only
  Vec3 DirectionToLocal(Vec3 worldDirection) const;
  Vec3 VectorToWorld(Vec3 localVector) const;  // rotation and scale
  Vec3 VectorToLocal(Vec3 worldVector) const;

  // --- hierarchy
  Transform* Parent() const { return parent_; }
  // Attaches under `parent` (null: the scene root). With `keepWorldPlacement` the object stays
  // where it is in the world; otherwise its local values are kept and it moves with the parent.
  void SetParent(Transform* parent, bool keepWorldPlacement = true);
  const std::vector<Transform*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  Transform& Child(std::size_t index) const { return *children_.at(index); }
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Increases whenever the world placement may have changed (own or an ancestor's change).
  // Systems that mirror placements (physics, drawing) compare it with the value they last saw.
  std::uint32_t PlacementVersion() const { return version_; }

 private:
  friend class World;
  friend class SceneObject;

  // The whole subtree, even below a node that is already stale: every version must move on so
  // that mirrors of the placement (physics, drawing) notice.
  void MarkStale() {
    ++version_;
    stale_ = true;
    if (!children_.empty()) {
      MarkChildrenStale();
    }
  }
  void MarkChildrenStale();
  void Refresh() const;
  std::vector<Transform*>& SiblingList();
  void DetachFromParent();
  void AttachTo(Transform* parent);

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // Next to the local values, which every write changes along with them.
  std::uint32_t version_ = 1;
  mutable bool stale_ = true;

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};

  mutable Mat4 localToWorld_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
