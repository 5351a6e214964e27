/*
 * Keeps one TemplatePool per template, made on first use by Configure, WarmUp or Spawn, and passes
 * spawns and returns on to it. A return finds the pool through the PooledInstance on the object; a
 * live object that no pool made is destroyed instead. Delayed returns wait in a list that Animate
 * checks against game time, each tied to the spawn it was asked for. Unloading the scene drops the
 * pools and the pending requests together.
 */
#include "platform/pool/ObjectPool.h"

#include "platform/core/MissingReference.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// As the world's own timed destruction: a due time within this much counts as reached, so
// delays that are whole multiples of the frame time land on the expected frame.
constexpr double kDueTolerance = 1e-6;
}  // namespace

ObjectPool::ObjectPool(World& world) : world_(world) {
  timed_.reserve(64);
}

void ObjectPool::Configure(const TemplateRef& source, PoolSettings settings) {
  PoolOf(source).settings = settings;
}

int ObjectPool::WarmUp(const TemplateRef& source, int count) {
  return PoolOf(source).WarmUp(count);
}

SceneObject& ObjectPool::Spawn(const TemplateRef& source, Vec3 position, Quat rotation,
                               SceneObject* parent) {
  return PoolOf(source).Spawn({true, position, rotation, parent});
}

SceneObject& ObjectPool::Spawn(const TemplateRef& source, SceneObject* parent) {
  return PoolOf(source).Spawn({false, Vec3(0.0f), kIdentityRotation, parent});
}

void ObjectPool::Return(SceneObject& object) {
  // Null means the object is already destroyed or no pool made it; only in the second case is it
  // still alive and in need of destroying.
  if (PooledInstance* instance = PooledPartOf(object, "returned")) {
    if (!instance->IsOut()) {
      world_.Log().Warning("'{}' is already back in its pool", object.name);
      return;
    }
    instance->Pool()->Return(*instance);
  } else if (object.IsAlive()) {
    world_.Destroy(object);
  }
}

void ObjectPool::Return(SceneObject& object, float delay) {
  if (!(delay > 0.0f)) {
    Return(object);
    return;
  }
  if (PooledInstance* instance = PooledPartOf(object, "returned later")) {
    if (!instance->IsOut()) {
      world_.Log().Warning("'{}' is already back in its pool", object.name);
      return;
    }
    // The spawn count ties the request to this outing: made at count 3, it lapses if the object is
    // out again at count 4 when it falls due.
    timed_.push_back({Ref<PooledInstance>(*instance), instance->SpawnCount(),
                      world_.Time().gameTime + static_cast<double>(delay)});
  } else if (object.IsAlive()) {
    world_.Destroy(object, delay);
  }
}

bool ObjectPool::IsPooled(const SceneObject& object) const {
  const PooledInstance* instance = object.FindComponent<PooledInstance>();
  return instance != nullptr && instance->Pool() != nullptr;
}

PoolCounts ObjectPool::Counts(const TemplateRef& source) const {
  // Looks without creating, so asking about an unused template makes no pool.
  const TemplatePool* pool = FindPool(source);
  return pool != nullptr ? pool->Counts() : PoolCounts{};
}

void ObjectPool::Animate(World& /*world*/, const Clock& clock) {
  if (timed_.empty()) {
    return;
  }
  // Requests made while returning (from OnReturned) land beyond `count` and wait their turn.
  const std::size_t count = timed_.size();
  bool handled = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (clock.gameTime + kDueTolerance < timed_[i].due) {
      continue;
    }
    // Moved out because a return can add requests and reallocate the list. The emptied entry stays
    // until the loop is over, so the indexes hold, and is then erased.
    const TimedReturn entry = std::move(timed_[i]);
    handled = true;
    PooledInstance* instance = entry.instance.Get();
    if (instance != nullptr && instance->Pool() != nullptr && instance->IsOut() &&
        instance->SpawnCount() == entry.spawn) {
      instance->Pool()->Return(*instance);
    }
  }
  if (handled) {
    std::erase_if(timed_, [](const TimedReturn& entry) { return !entry.instance.IsHeld(); });
  }
}

void ObjectPool::OnSceneUnloading(World& /*world*/) {
  for (const auto& pool : pools_) {
    pool->Release();
  }
  pools_.clear();
  timed_.clear();
}

// Each pool holds its template, so an equal pointer is the very same template.
TemplatePool& ObjectPool::PoolOf(const TemplateRef& source) {
  if (source == nullptr) {
    ThrowMissingReference(false);
  }
  for (const auto& pool : pools_) {
    if (pool->Source() == source) {
      return *pool;
    }
  }
  // Held by pointer, so a pool keeps its address while the list grows.
  pools_.push_back(std::make_unique<TemplatePool>(world_, source));
  return *pools_.back();
}

const TemplatePool* ObjectPool::FindPool(const TemplateRef& source) const {
  for (const auto& pool : pools_) {
    // PoolOf never stores an empty reference, so one finds nothing here.
    if (pool->Source() == source) {
      return pool.get();
    }
  }
  return nullptr;
}

// Warns but destroys nothing itself; on null the callers do that, at once or after the delay.
PooledInstance* ObjectPool::PooledPartOf(SceneObject& object, const char* action) {
  if (!object.IsAlive()) {
    return nullptr;  // already destroyed: nothing left to return or destroy
  }
  PooledInstance* instance = object.FindComponent<PooledInstance>();
  if (instance == nullptr || instance->Pool() == nullptr) {
    world_.Log().Warning("'{}' was {} but no pool made it; destroying it", object.name, action);
    return nullptr;
  }
  return instance;
}

}  // namespace platform
