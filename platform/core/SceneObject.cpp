/*
 * Manages an object's layer, active flag, components and lookup by path. The object changes its
 * own state first and then tells its world, which handles the effects of activation and of new
 * components. Parent and child links are read from the transforms, so the hierarchy is not stored
 * twice.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

SceneObject::SceneObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) {
    return;
  }
  activeSelf_ = active;
  world_->RefreshActivation(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t momentMask) {
  component->owner_ = this;
  component->classMomentMask_ = momentMask;
  component->momentMask_ = momentMask & component->requestedMask_;
  // The reference stays good after the move, since the component remains at its heap address even
  // when the vector grows.
  Component& result = *component;
  components_.push_back(std::move(component));
  world_->Attached(result);
  return result;
}

std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> result;
  result.reserve(components_.size());
  for (const auto& component : components_) {
    if (component->IsAlive()) {
      result.push_back(component.get());
    }
  }
  return result;
}

SceneObject* SceneObject::Parent() const {
  return transform.Parent() != nullptr ? &transform.Parent()->Owner() : nullptr;
}

// For "A/B" the first round finds child "A" and leaves "B"; the second finds "B" and leaves an
// empty path, which ends the loop. An empty path returns this object. There is no backtracking: if
// the first "A" lacks a "B", a second "A" is not tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (Transform* child : current->transform.Children()) {
      if (child->Owner().name == part) {
        next = &child->Owner();
        break;
      }
    }
    if (next == nullptr) {
      return nullptr;
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

}  // namespace platform
