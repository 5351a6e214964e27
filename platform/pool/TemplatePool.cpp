/*
 * Hands out copies of a template and takes them back for reuse. Spawn takes a live idle instance
 * or copies the template, then places, activates and notifies it; Return notifies it first and
 * then puts it on the idle stack. members_ refers to idle and handed-out instances alike, idle_
 * only to those waiting, and either can hold entries whose object has died, so each entry is
 * tested before use.
 */
#include "platform/pool/TemplatePool.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

namespace {
constexpr float kParkSpacing = 1.0f;
constexpr int kParkRow = 64;
}  // namespace

TemplatePool::TemplatePool(World& world, TemplateRef source)
    : world_(world), source_(std::move(source)) {}

SceneObject& TemplatePool::Spawn(const SpawnPlacement& where) {
  PooledInstance* instance = TakeIdle();
  if (instance != nullptr) {
    Place(*instance, where);
  } else {
    World::BuildScope scope(world_);
    instance = &Create();
    Place(*instance, where);
  }
  SceneObject& root = instance->Owner();
  // Set before activation, so code that runs in OnEnable already sees IsOut() and the new
  // SpawnCount().
  instance->out_ = true;
  ++instance->spawnCount_;
  // Placed first, activated second: OnEnable already sees where the object is.
  root.SetActive(true);
  // Activation runs component code that may destroy the object, so it is tested again before the
  // notification.
  if (instance->IsAlive()) {
    instance->NotifySpawned();
  }
  return root;
}

void TemplatePool::Return(PooledInstance& instance) {
  // Marked first, so a second return from inside OnReturned is refused.
  instance.out_ = false;
  instance.NotifyReturned();
  // An OnReturned handler may destroy the object; a dead one must not join the idle stack.
  if (instance.IsAlive()) {
    PutAway(instance);
  }
}

// Handed-out instances count too: with 6 alive, 4 of them out, WarmUp(10) makes 4 more.
int TemplatePool::WarmUp(int count) {
  int alive = 0;
  for (const Ref<PooledInstance>& member : members_) {
    alive += member.IsAlive() ? 1 : 0;
  }
  int made = 0;
  // An instance that dies while being created still counts here, so the loop ends even if every
  // copy destroys itself.
  for (; alive < count; ++alive, ++made) {
    PooledInstance* instance = nullptr;
    {
      World::BuildScope scope(world_);
      instance = &Create();
      if (settings.returnStyle == ReturnStyle::Park) {
        PlaceForParking(*instance);
      }
    }
    if (instance->IsAlive()) {
      instance->GatherListenersIfChanged();
      PutAway(*instance);
    }
  }
  return made;
}

void TemplatePool::Release() {
  for (const Ref<PooledInstance>& member : members_) {
    if (PooledInstance* instance = member.Get()) {
      // Handed-out instances outlive this call, so their pointer back to the pool is cleared.
      instance->pool_ = nullptr;
    }
  }
  members_.clear();
  idle_.clear();
}

PoolCounts TemplatePool::Counts() const {
  PoolCounts counts;
  counts.created = created_;
  for (const Ref<PooledInstance>& member : members_) {
    if (const PooledInstance* instance = member.Get()) {
      counts.out += instance->IsOut() ? 1 : 0;
    }
  }
  for (const Ref<PooledInstance>& idle : idle_) {
    counts.idle += idle.IsAlive() ? 1 : 0;
  }
  return counts;
}

PooledInstance& TemplatePool::Create() {
  SceneObject& root = world_.Copy(*source_);
  PooledInstance& instance = root.AddComponent<PooledInstance>(*this);
  // Recorded before any placement moves the copy, since Place restores these values on later
  // spawns.
  instance.templatePlacement_ = {root.transform.LocalPosition(), root.transform.LocalRotation(),
                                 root.transform.LocalScale()};
  ++created_;
  // Creation allocates anyway: a good moment to drop the members that died.
  std::erase_if(members_, [](const Ref<PooledInstance>& member) { return !member.IsAlive(); });
  members_.emplace_back(instance);
  return instance;
}

void TemplatePool::PlaceForParking(PooledInstance& instance) {
  // Create has already raised created_, hence the minus one. The 70th instance has index 69 and
  // parks 5 steps along x (69 % 64) and 1 along z (69 / 64).
  const int index = created_ - 1;
  Vec3 spot = instance.templatePlacement_.position;
  spot.x += kParkSpacing * static_cast<float>(index % kParkRow);
  spot.z += kParkSpacing * static_cast<float>(index / kParkRow);
  spot.y = settings.parkHeight;
  instance.Owner().transform.SetPosition(spot);
}

void TemplatePool::Place(PooledInstance& instance, const SpawnPlacement& where) {
  Transform& transform = instance.Owner().transform;
  const PooledInstance::Placement& own = instance.templatePlacement_;
  // The parent comes first because the local values set below are relative to it. Scale is reset
  // even with a pose, so a change made during the last use does not carry over.
  transform.SetParent(where.parent != nullptr ? &where.parent->transform : nullptr, false);
  transform.SetLocalScale(own.scale);
  if (where.hasPose) {
    transform.SetPositionAndRotation(where.position, where.rotation);
  } else {
    transform.SetLocalPosition(own.position);
    transform.SetLocalRotation(own.rotation);
  }
}

void TemplatePool::PutAway(PooledInstance& instance) {
  SceneObject& root = instance.Owner();
  if (settings.returnStyle == ReturnStyle::Deactivate) {
    // Deactivated before it leaves its parent, so it never flickers active at the root.
    root.SetActive(false);
    root.transform.SetParent(nullptr, true);
  } else {
    root.transform.SetParent(nullptr, true);
    // Only the height changes, and the object is not deactivated on this path.
    Vec3 position = root.transform.Position();
    position.y = settings.parkHeight;
    root.transform.SetPosition(position);
  }
  idle_.emplace_back(instance);
}

PooledInstance* TemplatePool::TakeIdle() {
  while (!idle_.empty()) {
    PooledInstance* instance = idle_.back().Get();
    idle_.pop_back();
    if (instance != nullptr) {
      return instance;
    }
  }
  return nullptr;
}

}  // namespace platform
