#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace platform {

namespace {
// The newest live world; the live worlds form a chain through previous_ and next_.
World* newestWorld = nullptr;
// The world whose frame, scene load, copy or component moment is under way, if any.
World* runningWorld = nullptr;

// Game time within this much of a whole physics step counts as the step being due, so that
// frame times like 1/60 s hand out steps exactly on schedule despite rounding.
constexpr double kStepTolerance = 1e-6;
}  // namespace

// Makes a world the running one until the scope closes, then gives the role back to the one
// that had it: a frame of one world may run inside another's.
class World::RunningScope {
 public:
  explicit RunningScope(World& world) : outer_(std::exchange(runningWorld, &world)) {}
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
  ~RunningScope() { runningWorld = outer_; }

 private:
  World* outer_;
};

World::World() : previous_(newestWorld) {
  if (previous_ != nullptr) {
    previous_->next_ = this;
  }
  newestWorld = this;
  objects_.reserve(256);
}

World::~World() {
  {
    const RunningScope scope(*this);
    UnloadScene();
    ReclaimDestroyed();
  }
  // A world is never destroyed from inside its own frame, so no scope still names it.
  assert(runningWorld != this);
  // Out of the chain whatever the order of destruction, so no pointer to it is left behind.
  if (previous_ != nullptr) {
    previous_->next_ = next_;
  }
  if (next_ != nullptr) {
    next_->previous_ = previous_;
  } else {
    assert(newestWorld == this);
    newestWorld = previous_;
  }
}

World* World::Current() {
  return runningWorld != nullptr ? runningWorld : newestWorld;
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& result = *object;
  Register(std::move(object), parent);
  return result;
}

void World::Register(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& added = *object;
  // Must equal the object's slot in objects_, hence read before the push. DestroyObjectNow uses it
  // to find the slot without searching.
  added.tableIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  added.transform.AttachTo(parent != nullptr ? &parent->transform : nullptr);
  added.activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
}

SceneObject& World::Copy(const Template& source) {
  const RunningScope running(*this);
  BuildScope scope(*this);
  SceneObject& root = source.Build(*this);
  root.name = source.Name() + "(Clone)";
  return root;
}

SceneObject& World::Copy(const Template& source, SceneObject* parent) {
  const RunningScope running(*this);
  BuildScope scope(*this);
  SceneObject& root = source.Build(*this);
  root.name = source.Name() + "(Clone)";
  root.transform.SetParent(parent != nullptr ? &parent->transform : nullptr, false);
  return root;
}

SceneObject& World::Copy(const Template& source, Vec3 position, Quat rotation,
                         SceneObject* parent) {
  const RunningScope running(*this);
  BuildScope scope(*this);
  SceneObject& root = source.Build(*this);
  root.name = source.Name() + "(Clone)";
  root.transform.SetParent(parent != nullptr ? &parent->transform : nullptr, false);
  root.transform.SetPositionAndRotation(position, rotation);
  return root;
}

std::vector<SceneObject*> World::RootObjects() const {
  std::vector<SceneObject*> result;
  result.reserve(roots_.size());
  for (Transform* root : roots_) {
    result.push_back(&root->Owner());
  }
  return result;
}

SceneObject* World::FindObject(std::string_view name) const {
  SceneObject* found = nullptr;
  for (Transform* root : roots_) {
    root->Owner().VisitHierarchy(Search::ActiveOnly, [&](SceneObject& object) {
      // Testing `found` here as well keeps a later match from replacing the first, even if the
      // walk visits more objects after the visitor returns false.
      if (found == nullptr && object.name == name) {
        found = &object;
      }
      return found == nullptr;
    });
    if (found != nullptr) {
      break;
    }
  }
  return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> result;
  for (Transform* root : roots_) {
    root->Owner().VisitHierarchy(Search::ActiveOnly, [&](SceneObject& object) {
      if (object.tag == tag) {
        result.push_back(&object);
      }
    });
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Component lifecycle

template <class Call>
void World::Guard(Component& component, const char* moment, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    log_.Error("{} on '{}': {}", moment, component.Owner().name, error.what());
  } catch (...) {
    log_.Error("{} on '{}': unknown error", moment, component.Owner().name);
  }
}

void World::Attached(Component& component) {
  if (buildDepth_ > 0) {
    pendingCreation_.emplace_back(component);
    return;
  }
  // With an inactive owner nothing happens yet; ComponentActivated creates the component when the
  // owner becomes active.
  if (component.Owner().activeInHierarchy_) {
    Create(component);
  }
}

void World::RunPendingCreation() {
  // By index: creation steps may add components, which (outside a build) are created at once.
  for (std::size_t i = 0; i < pendingCreation_.size(); ++i) {
    Component* component = pendingCreation_[i].Get();
    // An OnCreate that copies a template closes a BuildScope of its own and so runs this function
    // again from index 0. The created_ test skips what is already done, and the inner call's
    // clear() leaves the outer loop nothing to continue with.
    if (component != nullptr && !component->created_ && component->Owner().activeInHierarchy_) {
      Create(*component);
    }
  }
  pendingCreation_.clear();
}

// Creation, enabling, disabling and destruction also happen outside a frame (adding a component
// creates it at once), so they make this world the running one themselves; the frame's loops
// need not, since RunFrame has.
void World::Create(Component& component) {
  const RunningScope running(*this);
  component.created_ = true;
  Guard(component, "OnCreate", [&] { component.OnCreate(); });
  if (component.IsAlive() && component.enabled_ && component.Owner().activeInHierarchy_) {
    Enable(component);
  }
}

void World::Enable(Component& component) {
  if (component.running_) {
    return;
  }
  component.running_ = true;
  const RunningScope running(*this);
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
  if (!component.IsRunning()) {
    return;
  }
  if (component.started_) {
    JoinLoops(component);
  } else if (!component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.emplace_back(component);
  }
}

void World::Disable(Component& component) {
  if (!component.running_) {
    return;
  }
  component.running_ = false;
  LeaveLoops(component);
  const RunningScope running(*this);
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::JoinLoops(Component& component) {
  if (component.momentMask_ & kFrameMoment) {
    frameLoop_.Add(component);
  }
  if (component.momentMask_ & kPhysicsStepMoment) {
    physicsLoop_.Add(component);
  }
  if (component.momentMask_ & kLateFrameMoment) {
    lateLoop_.Add(component);
  }
}

void World::MomentMaskChanged(Component& component, std::uint8_t previousMask) {
  if (!component.running_ || !component.started_) {
    return;  // JoinLoops reads the mask when the component starts or runs again
  }
  // Only the loops that changed: the others keep the component's place in their order.
  const std::uint8_t mask = component.momentMask_;
  // For example, going from frame and late to frame and physics adds to physicsLoop_, removes from
  // lateLoop_ and leaves frameLoop_ alone.
  for (auto [bit, loop] :
       {std::pair{kFrameMoment, &frameLoop_}, std::pair{kPhysicsStepMoment, &physicsLoop_},
        std::pair{kLateFrameMoment, &lateLoop_}}) {
    if ((mask & bit) != 0 && (previousMask & bit) == 0) {
      loop->Add(component);
    } else if ((mask & bit) == 0 && (previousMask & bit) != 0) {
      loop->Remove(component);
    }
  }
}

void World::LeaveLoops(Component& component) {
  frameLoop_.Remove(component);
  physicsLoop_.Remove(component);
  lateLoop_.Remove(component);
}

void World::EnabledChanged(Component& component) {
  // Nothing is lost by returning: Create and ComponentActivated read enabled_ themselves when
  // their time comes.
  if (!component.created_ || !component.Owner().activeInHierarchy_) {
    return;
  }
  if (component.enabled_) {
    Enable(component);
  } else {
    Disable(component);
  }
}

void World::ComponentActivated(Component& component) {
  if (!component.created_) {
    if (buildDepth_ == 0) {
      Create(component);
    }
    return;
  }
  if (component.enabled_) {
    Enable(component);
  }
}

void World::ComponentDeactivated(Component& component) {
  // Deactivation ends the component's routines; EnabledChanged, which handles disabling the
  // component alone, makes no such call.
  routines_.StopAllOf(component);
  Disable(component);
}

void World::RefreshActivation(SceneObject& object) {
  const SceneObject* parent = object.Parent();
  const bool active = object.activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
  // An unchanged node ends the descent, because its children's state depends on it and on their
  // own activeSelf_. Deactivating a parent thus skips the subtree of a child that was already
  // switched off.
  if (active == object.activeInHierarchy_ || !object.IsAlive()) {
    return;
  }
  object.activeInHierarchy_ = active;
  // By index: moments may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (!component.IsAlive()) {
      continue;
    }
    if (active) {
      ComponentActivated(component);
    } else {
      ComponentDeactivated(component);
    }
    if (object.activeInHierarchy_ != active) {
      return;  // a moment flipped the object back; that call has done the rest
    }
  }
  for (std::size_t i = 0; i < object.transform.children_.size(); ++i) {
    RefreshActivation(object.transform.children_[i]->Owner());
  }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object& target) {
  pendingDestruction_.emplace_back(target);
}

void World::Destroy(Object& target, float delay) {
  // Written as a negation so that NaN, like zero and negative delays, means the end of this frame.
  if (!(delay > 0.0f)) {
    Destroy(target);
    return;
  }
  timedDestruction_.push_back({Ref<Object>(target), clock_.gameTime + delay});
}

void World::DestroyNow(Object& target) {
  if (!target.IsAlive()) {
    return;
  }
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    DestroyObjectNow(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    DestroyComponentNow(*component);
  }
}

void World::TearDown(Component& component) {
  routines_.StopAllOf(component);
  Disable(component);
  if (component.created_) {
    const RunningScope running(*this);
    Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  component.MarkDestroyed();
}

void World::DestroyComponentNow(Component& component) {
  TearDown(component);
  // The component stays in its owner's list until ReclaimDestroyed, so loops walking that list by
  // index keep their place.
  ownersWithDestroyedComponents_.emplace_back(component.Owner());
}

void World::DestroyObjectNow(SceneObject& object) {
  // Collect first: destroy moments may change the hierarchy. The list's memory is kept for the
  // next call (a nested call, from a destroy moment, makes its own), so a scene unload does not
  // allocate once per object.
  std::vector<SceneObject*> doomed = std::move(doomedScratch_);
  doomed.clear();
  object.VisitHierarchy(Search::IncludeInactive, [&](SceneObject& node) {
    if (node.IsAlive()) {
      doomed.push_back(&node);
    }
  });
  // All nodes are marked before any moment runs, so a moment that calls DestroyNow on one of them
  // returns at once, and RefreshActivation leaves them alone.
  for (SceneObject* node : doomed) {
    node->MarkDestroyed();
  }
  for (SceneObject* node : doomed) {
    for (std::size_t i = 0; i < node->components_.size(); ++i) {
      Component& component = *node->components_[i];
      if (component.IsAlive()) {
        TearDown(component);
      }
    }
  }
  object.transform.DetachFromParent();
  for (SceneObject* node : doomed) {
    // Read afresh for each node, since an earlier removal may have moved it. Removing slot 1 of 5
    // moves the object from slot 4 into slot 1 and sets its tableIndex_ to 1. A node already in
    // the last slot skips the move, as back() is then the pointer just emptied.
    const std::size_t index = node->tableIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->tableIndex_ = index;
    }
    objects_.pop_back();
    destroyedObjects_.push_back(std::move(owned));
  }
  doomedScratch_ = std::move(doomed);
}

void World::RunDeferredDestruction() {
  if (!timedDestruction_.empty()) {
    for (std::size_t i = 0; i < timedDestruction_.size();) {
      if (clock_.gameTime + kStepTolerance >= timedDestruction_[i].time) {
        pendingDestruction_.push_back(std::move(timedDestruction_[i].target));
        // The last entry fills the gap and `i` stays put, so the moved entry is checked next. Due
        // targets are therefore not necessarily destroyed in order of their times.
        timedDestruction_[i] = std::move(timedDestruction_.back());
        timedDestruction_.pop_back();
      } else {
        ++i;
      }
    }
  }
  // By index: destroy moments may ask for more destruction, which happens in this pass.
  for (std::size_t i = 0; i < pendingDestruction_.size(); ++i) {
    if (Object* target = pendingDestruction_[i].Get()) {
      DestroyNow(*target);
    }
  }
  pendingDestruction_.clear();
}

void World::ReclaimDestroyed() {
  for (const Ref<SceneObject>& owner : ownersWithDestroyedComponents_) {
    if (SceneObject* object = owner.Get()) {
      std::erase_if(object->components_,
                    [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
  }
  ownersWithDestroyedComponents_.clear();
  destroyedObjects_.clear();
}

// ---------------------------------------------------------------------------------------------
// The frame

void World::RunFrame(float unscaledFrameTime) {
  const RunningScope running(*this);
  const float unscaled = unscaledFrameTime > 0.0f ? unscaledFrameTime : 0.0f;
  const float scale = clock_.timeScale > 0.0f ? clock_.timeScale : 0.0f;
  const float gameDelta = std::min(unscaled, clock_.maxFrameTime) * scale;
  ++clock_.frameCount;
  clock_.unscaledFrameTime = unscaled;
  clock_.unscaledTime += unscaled;
  clock_.frameTime = gameDelta;
  clock_.gameTime += gameDelta;

  RunStarts();
  RunPhysicsSteps(gameDelta);
  for (auto& system : systems_) {
    system->DeliverInput(*this);
  }
  frameLoop_.ForEach([this](Component& c) { Guard(c, "OnFrame", [&] { c.OnFrame(); }); });
  routines_.RunFrameStage();
  for (auto& system : systems_) {
    system->Animate(*this, clock_);
  }
  lateLoop_.ForEach([this](Component& c) { Guard(c, "OnLateFrame", [&] { c.OnLateFrame(); }); });
  for (auto& system : systems_) {
    system->AfterLateFrame(*this, clock_);
  }
  for (auto& system : systems_) {
    system->Draw(*this);
  }
  routines_.RunEndOfFrameStage();
  RunDeferredDestruction();
  ReclaimDestroyed();
  if (requestedScene_ >= 0) {
    const int scene = std::exchange(requestedScene_, -1);
    LoadSceneNow(scene);
  }
}

void World::RunStarts() {
  // Starts may create objects whose components start in this same stage.
  while (!startQueue_.empty()) {
    // Starts queued by OnStart go into the other list, leaving the one being walked untouched; the
    // outer loop then picks them up.
    startBatch_.swap(startQueue_);
    for (const Ref<Component>& entry : startBatch_) {
      Component* component = entry.Get();
      if (component == nullptr) {
        continue;
      }
      component->startQueued_ = false;
      // A component disabled while waiting is dropped here. With startQueued_ already cleared, its
      // next Enable queues it again.
      if (!component->IsRunning() || component->started_) {
        continue;
      }
      component->started_ = true;
      Guard(*component, "OnStart", [&] { component->OnStart(); });
      if (component->IsRunning()) {
        JoinLoops(*component);
      }
    }
    startBatch_.clear();
  }
}

void World::RunPhysicsSteps(float gameDelta) {
  const double step = clock_.fixedStep;
  if (!(step > 0.0)) {
    clock_.physicsBacklog = 0.0;  // a step of 0 pauses physics instead of looping forever
    return;
  }
  clock_.physicsBacklog += gameDelta;
  const float frameTime = clock_.frameTime;
  clock_.inPhysicsStep = true;
  // During the steps, components reading the clock's frameTime get the step length; the frame's
  // own value is restored below. With a step of 0.02 and a backlog of 0.05, two steps run and
  // about 0.01 carries over.
  clock_.frameTime = clock_.fixedStep;
  while (clock_.physicsBacklog + kStepTolerance >= step) {
    clock_.physicsBacklog -= step;
    ++clock_.physicsStepCount;
    physicsLoop_.ForEach(
        [this](Component& c) { Guard(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
    for (auto& system : systems_) {
      system->StepPhysics(*this, clock_.fixedStep);
    }
  }
  // A step granted through the tolerance can leave the backlog slightly below zero.
  if (clock_.physicsBacklog < 0.0) {
    clock_.physicsBacklog = 0.0;
  }
  clock_.inPhysicsStep = false;
  clock_.frameTime = frameTime;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::LoadScene(int buildIndex) {
  if (!scenes_.Contains(buildIndex)) {
    log_.Error("No scene with build index {} (the build list holds {})", buildIndex,
               scenes_.Count());
    return;
  }
  // A later valid request replaces an earlier one; an invalid index returns above and leaves the
  // earlier request standing.
  requestedScene_ = buildIndex;
}

void World::LoadSceneNow(int buildIndex) {
  if (!scenes_.Contains(buildIndex)) {
    log_.Error("No scene with build index {} (the build list holds {})", buildIndex,
               scenes_.Count());
    return;
  }
  const RunningScope running(*this);
  UnloadScene();
  ReclaimDestroyed();
  activeScene_ = buildIndex;
  BuildScope scope(*this);
  scenes_.At(buildIndex).build(*this);
}

void World::UnloadScene() {
  for (auto& system : systems_) {
    system->OnSceneUnloading(*this);
  }
  // Repeats until no root is left, which also catches root objects that destroy moments create
  // along the way.
  while (!roots_.empty()) {
    DestroyObjectNow(roots_.back()->Owner());
  }
  // Emptied last, because the moments above can still add entries; none may carry over into the
  // next scene.
  pendingDestruction_.clear();
  timedDestruction_.clear();
  startQueue_.clear();
  pendingCreation_.clear();
}

}  // namespace platform
