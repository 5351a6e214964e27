#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MomentMask.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class World;

// Which objects a search through the hierarchy visits.
enum class Search { ActiveOnly, IncludeInactive };

// A node of the scene: a name, a tag, a layer, an active flag, one transform and a list of
// components. Owned by its world; others hold it through Ref<SceneObject>.
class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& GetWorld() const { return *world_; }

  std::string name;
  std::string tag = "Untagged";
  Transform transform{*this};

  bool CompareTag(std::string_view other) const { return tag == other; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  // Deactivating stops the routines of every component below and delivers OnDisable.
  void SetActive(bool active);

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* FindComponent() const;
  template <class T>
  std::vector<T*> FindComponents() const;
  // Depth-first, pre-order, starting with this object; children in sibling order. With
  // Search::ActiveOnly an inactive object and everything under it are skipped (so nothing is
  // found on an inactive object itself).
  template <class T>
  T* FindComponentInDescendants(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<T*> FindComponentsInDescendants(Search search = Search::ActiveOnly) const;
  // The same without building a list: visit(T&) for each, in the same order.
  template <class T, class Visit>
  void ForEachComponentInDescendants(Search search, Visit&& visit) const;
  // This object first, then its parent, and so on up to the root.
  template <class T>
  T* FindComponentInAncestors() const;

  // Every live component, in the order they were added.
  std::vector<Component*> Components() const;
  // The same without building a list: visit(Component&) for each live component.
  template <class Visit>
  void ForEachComponent(Visit&& visit) const;
  std::size_t ComponentCount() const { return components_.size(); }

  // Depth-first visit of this object and its descendants; return false from `visit` to skip
  // an object's children.
  template <class Visit>
  void VisitHierarchy(Search search, Visit&& visit);

  SceneObject* Parent() const;
  // First child (in sibling order) with exactly this name; a path "A/B" descends.
  SceneObject* FindChild(std::string_view path) const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  Component& Attach(std::unique_ptr<Component> component, std::uint8_t momentMask);
  template <class Visit>
  void VisitDepthFirst(Search search, Visit& visit);

  World* world_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::size_t tableIndex_ = 0;  // position in the world's object table
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& result = *component;
  Attach(std::move(component), MomentMaskOf<T>());
  return result;
}

template <class T>
T* SceneObject::FindComponent() const {
  for (const auto& component : components_) {
    if (!component->IsAlive()) {
      continue;
    }
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      // A final class has no subclasses, so only its exact type matches; comparing types costs
      // far less than a cast that walks the hierarchy of every component passed.
      const Component& each = *component;
      if (typeid(each) == typeid(T)) {
        return static_cast<T*>(component.get());
      }
    } else if (auto* match = dynamic_cast<T*>(component.get())) {
      return match;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindComponents() const {
  std::vector<T*> result;
  for (const auto& component : components_) {
    if (component->IsAlive()) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        result.push_back(match);
      }
    }
  }
  return result;
}

template <class Visit>
void SceneObject::ForEachComponent(Visit&& visit) const {
  // By index: a visit may add components, which are visited too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.IsAlive()) {
      visit(component);
    }
  }
}

template <class Visit>
void SceneObject::VisitHierarchy(Search search, Visit&& visit) {
  VisitDepthFirst(search, visit);
}

template <class Visit>
void SceneObject::VisitDepthFirst(Search search, Visit& visit) {
  if (search == Search::ActiveOnly && !activeInHierarchy_) {
    return;
  }
  if constexpr (std::is_same_v<decltype(visit(*this)), bool>) {
    if (!visit(*this)) {
      return;
    }
  } else {
    visit(*this);
  }
  // By index: a visit may add children, which are then visited too.
  for (std::size_t i = 0; i < transform.children_.size(); ++i) {
    transform.children_[i]->Owner().VisitDepthFirst(search, visit);
  }
}

template <class T>
T* SceneObject::FindComponentInDescendants(Search search) const {
  if (search == Search::ActiveOnly && !activeInHierarchy_) {
    return nullptr;
  }
  if (T* own = FindComponent<T>()) {
    return own;
  }
  for (Transform* child : transform.Children()) {
    if (T* found = child->Owner().FindComponentInDescendants<T>(search)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindComponentsInDescendants(Search search) const {
  std::vector<T*> result;
  ForEachComponentInDescendants<T>(search, [&result](T& match) { result.push_back(&match); });
  return result;
}

template <class T, class Visit>
void SceneObject::ForEachComponentInDescendants(Search search, Visit&& visit) const {
  const_cast<SceneObject*>(this)->VisitHierarchy(search, [&visit](SceneObject& object) {
    object.ForEachComponent([&visit](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) {
        visit(*match);
      }
    });
  });
}

template <class T>
T* SceneObject::FindComponentInAncestors() const {
  for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
    if (T* found = object->FindComponent<T>()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace platform
