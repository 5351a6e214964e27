/*
 * Tells the other components in the instance's hierarchy, those on inactive objects included, that
 * it was spawned or returned. The list of listeners is kept between calls and gathered again when
 * the number of objects or components changes.
 */
#include "platform/pool/PooledInstance.h"

#include <exception>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

void PooledInstance::NotifySpawned() {
  Notify("OnSpawned", [](Component& component) { component.OnSpawned(); });
}

void PooledInstance::NotifyReturned() {
  Notify("OnReturned", [](Component& component) { component.OnReturned(); });
}

template <class Call>
void PooledInstance::Notify(const char* moment, Call call) {
  GatherListenersIfChanged();
  // By index: a listener may return or spawn, which can gather the list again.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // Null when the component has been destroyed since the list was gathered.
    Component* component = listeners_[i].Get();
    if (component == nullptr) {
      continue;
    }
    // One listener's exception is logged and does not keep the rest from being told.
    try {
      call(*component);
    } catch (const std::exception& error) {
      GetWorld().Log().Error("{} on '{}': {}", moment, component->Owner().name, error.what());
    } catch (...) {
      GetWorld().Log().Error("{} on '{}': unknown error", moment, component->Owner().name);
    }
    if (!IsAlive()) {
      return;  // a listener destroyed the instance
    }
  }
}

void PooledInstance::GatherListenersIfChanged() {
  std::size_t objects = 0;
  std::size_t components = 0;
  Owner().VisitHierarchy(Search::IncludeInactive, [&](SceneObject& object) {
    ++objects;
    components += object.ComponentCount();
  });
  // Counting first lets an unchanged instance pass without rebuilding the list or allocating.
  if (objects == listenedObjects_ && components == listenedComponents_) {
    return;
  }
  listenedObjects_ = objects;
  listenedComponents_ = components;
  listeners_.clear();
  listeners_.reserve(components);
  Owner().VisitHierarchy(Search::IncludeInactive, [&](SceneObject& object) {
    object.ForEachComponent([&](Component& component) {
      // Left out because it sends these moments itself.
      if (&component != this) {
        listeners_.emplace_back(component);
      }
    });
  });
}

}  // namespace platform
