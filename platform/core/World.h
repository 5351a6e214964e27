#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/BuildList.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MomentList.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Math.h"

namespace platform {

// The running game: the current scene's objects, the frame loop, time, the build list, the
// resources, routines, the engine's systems and services. One thread; no locks.
//
// Each frame, in this order: start steps of components that have not started; the physics
// steps due (components' OnPhysicsStep, then the systems' StepPhysics); input; per-frame
// steps; routines; animation (tweens); late steps; the systems' after-late stage (cameras);
// drawing; end-of-frame routines; deferred destruction; a requested scene load.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys every object (with its moments), then the systems and services.
  ~World();

  // The world that is running: the one whose frame, scene load, template copy or component
  // moment is under way (a world's frame may run inside another's: the innermost); outside
  // those, the one created last that still exists (null when none does). The free log calls
  // write to it. Worlds may be destroyed in any order; a destroyed one is never returned.
  static World* Current();

  // --- objects
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A copy of a template, named "NAME(Clone)", at the scene root with the template's own
  // placement; its creation steps run before this returns (unless a build is in progress).
  SceneObject& Copy(const Template& source);
  // The same under `parent`, keeping the template's local placement relative to it.
  SceneObject& Copy(const Template& source, SceneObject* parent);
  // The same at a world position and rotation, under `parent` (null: the scene root).
  SceneObject& Copy(const Template& source, Vec3 position, Quat rotation,
                    SceneObject* parent = nullptr);

  // Destruction at the end of this frame, after `delay` seconds of game time, or at once.
  // A scene object takes its children and components with it. After DestroyNow the target
  // reports itself gone at once; its memory is reclaimed at the end of the frame, so code
  // still running inside it does not crash.
  void Destroy(Object& target);
  void Destroy(Object& target, float delay);
  void DestroyNow(Object& target);

  // Roots of the scene in sibling order.
  std::vector<SceneObject*> RootObjects() const;
  // The same without building a list: visit(SceneObject&) for each root, in sibling order.
  template <class Visit>
  void ForEachRootObject(Visit&& visit) const;
  std::size_t ObjectCount() const { return objects_.size(); }
  // First object with this name, depth-first over the roots; active objects only.
  SceneObject* FindObject(std::string_view name) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponentInScene(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<T*> FindComponentsInScene(Search search = Search::ActiveOnly) const;
  // The same components in the same order, visited without building a list.
  template <class T, class Visit>
  void ForEachComponentInScene(Search search, Visit&& visit) const;

  // Defers creation steps while a hierarchy is being built, then runs them in creation
  // order when the outermost scope closes. Scene loading and Copy use it.
  class BuildScope {
   public:
    explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope() {
      if (--world_.buildDepth_ == 0) {
        world_.RunPendingCreation();
      }
    }

   private:
    World& world_;
  };

  // --- the frame loop
  // Runs one frame of `unscaledFrameTime` real seconds.
  void RunFrame(float unscaledFrameTime);
  Clock& Time() { return clock_; }
  const Clock& Time() const { return clock_; }

  // --- scenes
  BuildList& Scenes() { return scenes_; }
  // Loads the scene at the end of this frame: every object is destroyed, the scene is built
  // and its creation steps run; its start steps come at the next frame.
  void LoadScene(int buildIndex);
  // Loads at once (for booting and tests; never from inside a frame's moments).
  void LoadSceneNow(int buildIndex);
  int ActiveSceneIndex() const { return activeScene_; }

  ResourceStore& Resources() { return resources_; }
  RoutineScheduler& Routines() { return routines_; }
  Logger& Log() { return log_; }

  // --- systems and services
  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  // Registers any service by its type; a later one of the same type replaces it.
  template <class T>
  void SetService(std::shared_ptr<T> service);
  template <class T>
  T* FindService() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  class RunningScope;

  struct TimedDestruction {
    Ref<Object> target;
    double time;
  };
  struct ServiceSlot {
    std::type_index type;
    std::shared_ptr<void> service;
  };

  void Register(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void Attached(Component& component);
  void RefreshActivation(SceneObject& object);
  void ComponentActivated(Component& component);
  void ComponentDeactivated(Component& component);
  void EnabledChanged(Component& component);
  void Create(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void JoinLoops(Component& component);
  void MomentMaskChanged(Component& component, std::uint8_t previousMask);
  void LeaveLoops(Component& component);
  void DestroyObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void TearDown(Component& component);
  void RunPendingCreation();
  void RunStarts();
  void RunPhysicsSteps(float gameDelta);
  void RunDeferredDestruction();
  void ReclaimDestroyed();
  void UnloadScene();
  template <class Call>
  void Guard(Component& component, const char* moment, Call&& call);

  Clock clock_;
  Logger log_;
  ResourceStore resources_;
  BuildList scenes_;
  RoutineScheduler routines_{clock_, log_};

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<Component>> pendingCreation_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startBatch_;  // kept between frames so starting never allocates
  std::vector<Ref<Object>> pendingDestruction_;
  std::vector<TimedDestruction> timedDestruction_;
  std::vector<std::unique_ptr<SceneObject>> destroyedObjects_;
  std::vector<Ref<SceneObject>> ownersWithDestroyedComponents_;
  std::vector<SceneObject*> doomedScratch_;

  MomentList frameLoop_{0};
  MomentList physicsLoop_{1};
  MomentList lateLoop_{2};

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<ServiceSlot> services_;

  World* previous_ = nullptr;  // the live world created before this one
  World* next_ = nullptr;      // the live world created after this one
  int buildDepth_ = 0;
  int activeScene_ = -1;
  int requestedScene_ = -1;
};

template <class Visit>
void World::ForEachRootObject(Visit&& visit) const {
  // By index: a visit may add roots, which are visited too.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    visit(roots_[i]->Owner());
  }
}

template <class T>
T* World::FindComponentInScene(Search search) const {
  for (Transform* root : roots_) {
    if (T* found = root->Owner().FindComponentInDescendants<T>(search)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindComponentsInScene(Search search) const {
  std::vector<T*> result;
  ForEachComponentInScene<T>(search, [&result](T& found) { result.push_back(&found); });
  return result;
}

template <class T, class Visit>
void World::ForEachComponentInScene(Search search, Visit&& visit) const {
  for (Transform* root : roots_) {
    root->Owner().ForEachComponentInDescendants<T>(search, visit);
  }
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
  static_assert(std::is_base_of_v<WorldSystem, T>, "systems derive from WorldSystem");
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& result = *system;
  systems_.push_back(std::move(system));
  // Systems are found like services; the world owns them, so the slot does not.
  SetService(std::shared_ptr<T>(std::shared_ptr<T>{}, &result));
  return result;
}

template <class T>
void World::SetService(std::shared_ptr<T> service) {
  const std::type_index type(typeid(T));
  for (ServiceSlot& slot : services_) {
    if (slot.type == type) {
      slot.service = std::move(service);
      return;
    }
  }
  services_.push_back({type, std::move(service)});
}

template <class T>
T* World::FindService() const {
  const std::type_index type(typeid(T));
  for (const ServiceSlot& slot : services_) {
    if (slot.type == type) {
      return static_cast<T*>(slot.service.get());
    }
  }
  return nullptr;
}

}  // namespace platform
