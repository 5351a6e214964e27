#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/pool/PoolSettings.h"
#include "platform/pool/PooledInstance.h"
#include "platform/pool/SpawnPlacement.h"

namespace platform {

class SceneObject;
class World;

// The instances of one template: the idle ones in a stack (the last returned is the next
// handed out) and every one made, so that they can be let go of at a scene load. Dead
// instances are dropped when met, never dereferenced.
class TemplatePool {
 public:
  // `source` (not empty) is the pool's identity and recipe; the pool keeps it alive.
  TemplatePool(World& world, TemplateRef source);
  TemplatePool(const TemplatePool&) = delete;
  TemplatePool& operator=(const TemplatePool&) = delete;

  const TemplateRef& Source() const { return source_; }
  PoolSettings settings;

  // An idle instance, or a new one when none is left; placed, active, then told OnSpawned.
  SceneObject& Spawn(const SpawnPlacement& where);
  // Told OnReturned where it stands, then deactivated or parked at the scene root.
  void Return(PooledInstance& instance);
  // Makes instances until the pool holds `count` alive; returns how many it made. They are
  // created (OnCreate) and then put away as returned ones, without notifications.
  int WarmUp(int count);
  // Forgets every instance; they stay in the scene as ordinary objects.
  void Release();
  PoolCounts Counts() const;

 private:
  // Inside the caller's build scope, so that creation steps see the final placement.
  PooledInstance& Create();
  // A warm-up instance of a parking pool: its own spot at park height, before it is created.
  void PlaceForParking(PooledInstance& instance);
  void Place(PooledInstance& instance, const SpawnPlacement& where);
  void PutAway(PooledInstance& instance);
  PooledInstance* TakeIdle();

  World& world_;
  TemplateRef source_;
  std::vector<Ref<PooledInstance>> idle_;
  std::vector<Ref<PooledInstance>> members_;
  int created_ = 0;
};

}  // namespace platform
