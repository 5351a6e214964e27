#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Geometry.h"
#include "platform/render/Material.h"

namespace platform {

// The box around the eight corners of `local` carried into world space.
Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld);

// Something the program draws with materials. Disabling the component hides it; its bounds are
// the same whether it is drawn or not.
//
// Materials sit in slots (part i of a mesh is drawn with slot i). A slot starts out shared:
// several renderers may point at one material, and changing it changes all of them. The first
// OwnMaterial(slot) replaces the slot with this renderer's own copy, so that from then on its
// changes touch only this renderer; putting a shared material back into the slot ends that.
class Renderer : public Component {
 public:
  std::size_t MaterialCount() const { return slots_.size(); }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // A slot out of range throws std::out_of_range (the caller's moment is aborted and logged).
  void SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material);
  // What the slot draws with: shared, or the renderer's own copy once it has one. May be null.
  const std::shared_ptr<Material>& SharedMaterial(std::size_t slot = 0) const;
  // The renderer's own copy, made from the slot's material on first use (a default material
  // when the slot is empty). Copying costs one allocation, once per slot.
  Material& OwnMaterial(std::size_t slot = 0);
  bool HasOwnMaterial(std::size_t slot = 0) const;

  virtual Bounds WorldBounds() const = 0;

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    bool own = false;
  };

  const Slot& SlotAt(std::size_t slot) const;

  std::vector<Slot> slots_;
};

}  // namespace platform
