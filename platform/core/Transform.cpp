/*
 * Stores placement relative to the parent and derives the world matrix and world rotation from it
 * on demand. A change marks the cached values stale, and world-space readers go through Refresh,
 * which asks the parent for its own refreshed values first. World-space setters convert into the
 * parent's space and then use the local setters. Sibling order lives in the parent's child list,
 * or in the world's root list when there is no parent, so reparenting must keep the parent pointer
 * and those lists in step.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <iterator>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

Vec3 Transform::LocalEuler() const {
  return EulerFromRotation(localRotation_);
}

void Transform::SetLocalRotation(Quat rotation) {
  // Normalizing here keeps rounding errors from building up when Rotate is applied again and
  // again.
  localRotation_ = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalEuler(Vec3 degrees) {
  SetLocalRotation(RotationFromEuler(degrees));
}

Vec3 Transform::Position() const {
  return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
  Refresh();
  return worldRotation_;
}

Vec3 Transform::Euler() const {
  return EulerFromRotation(Rotation());
}

Vec3 Transform::LossyScale() const {
  // Undo the world rotation, then the remaining diagonal is the scale.
  const glm::mat3 basis(LocalToWorld());
  // A turned child under an unevenly scaled parent also leaves shear off the diagonal. That part
  // is dropped, so the result cannot always rebuild the matrix.
  const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * basis;
  return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::SetPosition(Vec3 position) {
  if (parent_ == nullptr) {
    SetLocalPosition(position);
    return;
  }
  SetLocalPosition(parent_->PointToLocal(position));
}

void Transform::SetRotation(Quat rotation) {
  if (parent_ == nullptr) {
    SetLocalRotation(rotation);
    return;
  }
  // World rotation is parent times local, so the local one is the parent's inverse times the world
  // one.
  SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation);
}

void Transform::SetEuler(Vec3 degrees) {
  SetRotation(RotationFromEuler(degrees));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::Forward() const {
  return Rotation() * kForward;
}
Vec3 Transform::Right() const {
  return Rotation() * kRight;
}
Vec3 Transform::Up() const {
  return Rotation() * kUp;
}

void Transform::TranslateLocal(Vec3 offset) {
  // The offset is turned but not scaled: a length of 2 moves the object 2 world units whatever its
  // scale.
  SetPosition(Position() + Rotation() * offset);
}

void Transform::TranslateWorld(Vec3 offset) {
  SetPosition(Position() + offset);
}

void Transform::Rotate(Vec3 eulerDegrees) {
  // Multiplying on the right turns about the object's own axes rather than the parent's.
  SetLocalRotation(localRotation_ * RotationFromEuler(eulerDegrees));
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
  const Vec3 direction = worldPoint - Position();
  // The squared length is compared, so a point closer than about 1e-6 units gives no usable
  // direction and the rotation stays as it is.
  if (glm::dot(direction, direction) < 1e-12f) {
    return;
  }
  SetRotation(LookRotation(direction, worldUp));
}

const Mat4& Transform::LocalToWorld() const {
  Refresh();
  return localToWorld_;
}

Mat4 Transform::WorldToLocal() const {
  return glm::inverse(LocalToWorld());
}

Vec3 Transform::PointToWorld(Vec3 localPoint) const {
  return Vec3(LocalToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::PointToLocal(Vec3 worldPoint) const {
  return Vec3(WorldToLocal() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::DirectionToWorld(Vec3 localDirection) const {
  return Rotation() * localDirection;
}

Vec3 Transform::DirectionToLocal(Vec3 worldDirection) const {
  return glm::inverse(Rotation()) * worldDirection;
}

Vec3 Transform::VectorToWorld(Vec3 localVector) const {
  // A w of 0 leaves out the translation but keeps the scale, unlike DirectionToWorld, which only
  // rotates.
  return Vec3(LocalToWorld() * Vec4(localVector, 0.0f));
}

Vec3 Transform::VectorToLocal(Vec3 worldVector) const {
  return Vec3(WorldToLocal() * Vec4(worldVector, 0.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
    return;  // unchanged, or a cycle
  }
  // World values must be read before the move; afterwards a refresh would compute them against the
  // new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  // Detaching comes first because SiblingList picks the list to remove from by the current
  // parent_.
  DetachFromParent();
  AttachTo(parent);
  if (keepWorldPlacement) {
    if (parent_ == nullptr) {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    } else {
      localPosition_ = parent_->PointToLocal(position);
      localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * rotation);
      const Vec3 parentScale = parent_->LossyScale();
      // A world scale of 6 under a parent scale of 2 becomes 3 locally. An axis on which the
      // parent's scale is zero gets 0 instead of a division by zero.
      localScale_ = {parentScale.x != 0.0f ? scale.x / parentScale.x : 0.0f,
                     parentScale.y != 0.0f ? scale.y / parentScale.y : 0.0f,
                     parentScale.z != 0.0f ? scale.z / parentScale.z : 0.0f};
    }
  }
  MarkStale();
  // The new parent may differ from the old one in being active, so the activation of the moved
  // object is worked out again.
  owner_->GetWorld().RefreshActivation(*owner_);
}

// A transform counts as a child of itself, as the walk starts at this one.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) {
      return true;
    }
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) {
    t = t->parent_;
  }
  return *t;
}

int Transform::SiblingIndex() const {
  const auto& siblings = const_cast<Transform*>(this)->SiblingList();
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SiblingList();
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  if (found == siblings.end()) {
    return;
  }
  siblings.erase(found);
  // The index is clamped after the removal: with four siblings three remain, so 0 to 3 are valid
  // and 3 or more puts this one last.
  const auto clamped =
      static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

void Transform::MarkChildrenStale() {
  for (Transform* child : children_) {
    child->MarkStale();
  }
}

void Transform::Refresh() const {
  if (!stale_) {
    return;
  }
  // Translation, rotation and scale composed column by column: the same matrix as their
  // product, without multiplying by the zeros of the translation.
  Mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.0f);
  if (parent_ == nullptr) {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  } else {
    // This call refreshes stale ancestors up to the root, so the parent's rotation on the next
    // line is already current.
    localToWorld_ = parent_->LocalToWorld() * local;
    worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
  }
  stale_ = false;
}

std::vector<Transform*>& Transform::SiblingList() {
  return parent_ != nullptr ? parent_->children_ : owner_->GetWorld().roots_;
}

void Transform::DetachFromParent() {
  // From the back: whole scenes and subtrees are torn down last child first, which keeps
  // that linear instead of quadratic in the number of siblings.
  auto& siblings = SiblingList();
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  if (found != siblings.rend()) {
    // The base() of a reverse iterator points one past its element, so stepping on once first
    // gives the forward position of the element itself.
    siblings.erase(std::next(found).base());
  }
  parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent) {
  // parent_ is set before SiblingList is called, so that the new parent's list is chosen, or the
  // root list for null.
  parent_ = parent;
  SiblingList().push_back(this);
}

}  // namespace platform
