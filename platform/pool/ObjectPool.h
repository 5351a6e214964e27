#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Math.h"
#include "platform/pool/PoolSettings.h"
#include "platform/pool/PooledInstance.h"
#include "platform/pool/TemplatePool.h"

namespace platform {

class SceneObject;
class World;

// Recycles copies of templates, one pool per template. Register it once with
// `world.AddSystem<ObjectPool>(world)`; game code finds it with FindService<ObjectPool>().
// A pool holds its template's shared reference until the next scene load, so the template
// lives as long as its pool and no other template can take its place (or its address). An
// empty template reference is a missing reference: it throws MissingReference.
//
// A spawned instance is placed, activated and then told OnSpawned (its first creation counts
// as a spawn); a returned one is told OnReturned where it stands, then deactivated (or parked,
// see ReturnStyle) at the scene root. Once a pool is warm, Spawn and Return allocate nothing.
// A scene load empties every pool and forgets its settings: configure pools in the scene's
// builder.
class ObjectPool : public WorldSystem {
 public:
  explicit ObjectPool(World& world);

  // Applies from the next return on; instances already idle stay as they were put away.
  void Configure(const TemplateRef& source, PoolSettings settings);
  // Makes the pool of `source` hold at least `count` live instances; returns how many it made.
  int WarmUp(const TemplateRef& source, int count);

  SceneObject& Spawn(const TemplateRef& source, Vec3 position, Quat rotation,
                     SceneObject* parent = nullptr);
  // Under `parent` at the template's own local placement.
  SceneObject& Spawn(const TemplateRef& source, SceneObject* parent);

  // Back to the pool now. An object no pool made is destroyed (with a warning); one already
  // back is left alone (with a warning).
  void Return(SceneObject& object);
  // Back to the pool once `delay` seconds of game time have passed, in the animation stage of
  // that frame. The request belongs to the current spawn: if the object comes back earlier and
  // goes out again, or is destroyed meanwhile, the request lapses. A delay that is not above
  // zero (NaN included) returns it now.
  void Return(SceneObject& object, float delay);

  bool IsPooled(const SceneObject& object) const;
  // All zero for a template without a pool (or an empty reference).
  PoolCounts Counts(const TemplateRef& source) const;

  void Animate(World& world, const Clock& clock) override;
  void OnSceneUnloading(World& world) override;

 private:
  struct TimedReturn {
    Ref<PooledInstance> instance;  // reset once handled
    std::uint32_t spawn;
    double due;
  };

  TemplatePool& PoolOf(const TemplateRef& source);
  const TemplatePool* FindPool(const TemplateRef& source) const;
  PooledInstance* PooledPartOf(SceneObject& object, const char* action);

  World& world_;
  std::vector<std::unique_ptr<TemplatePool>> pools_;
  std::vector<TimedReturn> timed_;
};

}  // namespace platform
