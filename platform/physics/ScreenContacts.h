#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/SlotList.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/ScreenShape.h"

namespace platform {

class ScreenCollider;

// Trigger contacts between screen colliders, tested at each physics step after the placements
// are read: a pair on layers that meet produces trigger moments (begin, stay, end, with the
// same rules as the 3D world's) when at least one of its colliders is a trigger. There is no
// solid response on the screen, so two solid colliders never produce anything. Add it with
// `world.AddSystem<ScreenContacts>()`.
//
// Cost: every trigger against every collider, each step; meant for the tens of colliders of a
// screen, not for thousands.
class ScreenContacts : public WorldSystem {
 public:
  const LayerMatrix& Layers() const { return layers_; }
  void SetLayersMeet(int a, int b, bool meet) { layers_.SetMeets(a, b, meet); }

  std::size_t ColliderCount() const { return slots_.Count(); }
  std::size_t ContactCount() const { return book_.PairCount(); }

  void StepPhysics(World& world, float step) override;

 private:
  friend class ScreenCollider;

  struct Slot {
    ScreenCollider* collider = nullptr;  // null while the slot is free
    ScreenArea area;
    int layer = 0;
  };

  void Add(ScreenCollider& collider);
  void Remove(ScreenCollider& collider);
  void Reflag(ScreenCollider& collider);
  void EndContacts(std::uint32_t id);

  LayerMatrix layers_;
  ContactBook book_;
  ContactQueue queue_;
  SlotList<Slot> slots_;
};

}  // namespace platform
