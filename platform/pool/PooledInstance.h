#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class TemplatePool;

// Marks the root of an object that a pool made and keeps what the pool needs to hand it out
// again. Destroying the object (or this component) takes it out of the pool for good; the pool
// notices the next time it looks, so nothing dangles.
class PooledInstance final : public Component {
 public:
  explicit PooledInstance(TemplatePool& pool) : pool_(&pool) {}

  // Null once the pool has let go of its instances (a scene load).
  TemplatePool* Pool() const { return pool_; }
  bool IsOut() const { return out_; }
  // Counts every spawn, the first creation included. A timed return applies only to the spawn
  // it was asked for in.
  std::uint32_t SpawnCount() const { return spawnCount_; }

 private:
  friend class TemplatePool;

  struct Placement {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
  };

  // OnSpawned / OnReturned to every component of the hierarchy (inactive parts included), in
  // depth-first order, each object's components in the order added. The list is gathered when
  // the instance is warmed up (or at its first notification) and gathered again only when the
  // hierarchy's shape changes, so the notifications of a warm pool allocate nothing.
  void NotifySpawned();
  void NotifyReturned();
  template <class Call>
  void Notify(const char* moment, Call call);
  void GatherListenersIfChanged();

  TemplatePool* pool_;
  Placement templatePlacement_;
  std::vector<Ref<Component>> listeners_;
  std::size_t listenedObjects_ = 0;
  std::size_t listenedComponents_ = 0;
  std::uint32_t spawnCount_ = 0;
  bool out_ = false;
};

}  // namespace platform
