/*
 * Manages a renderer's material slots and carries local boxes into world space. Setting a shared
 * material clears the slot's own flag; OwnMaterial copies the material once, sets the flag and
 * returns that same copy until the slot is set again. SlotAt is the common range check for access
 * to a single slot.
 */
#include "platform/render/Renderer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/core/SceneObject.h"

namespace platform {

Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld) {
  const Vec3 lo = local.Min();
  const Vec3 hi = local.Max();
  // Starts from a real corner, so the box does not stretch to take in the world origin.
  Bounds result{Vec3(localToWorld * Vec4(lo, 1.0f)), Vec3(0.0f)};
  for (int corner = 1; corner < 8; ++corner) {
    // The bits of the index pick the ends: corner 5 is high x, low y, high z.
    const Vec3 point((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                     (corner & 4) != 0 ? hi.z : lo.z);
    result.Encapsulate(Vec3(localToWorld * Vec4(point, 1.0f)));
  }
  return result;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_.clear();
  slots_.reserve(materials.size());
  for (std::shared_ptr<Material>& material : materials) {
    slots_.push_back({std::move(material), false});
  }
}

void Renderer::SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material) {
  // Called for its range check, which throws before the slot is touched.
  SlotAt(slot);
  slots_[slot] = {std::move(material), false};
}

const std::shared_ptr<Material>& Renderer::SharedMaterial(std::size_t slot) const {
  return SlotAt(slot).material;
}

Material& Renderer::OwnMaterial(std::size_t slot) {
  SlotAt(slot);
  Slot& entry = slots_[slot];
  if (!entry.own) {
    entry.material = entry.material != nullptr ? std::make_shared<Material>(*entry.material)
                                               : std::make_shared<Material>();
    entry.own = true;
  }
  return *entry.material;
}

bool Renderer::HasOwnMaterial(std::size_t slot) const {
  return SlotAt(slot).own;
}

const Renderer::Slot& Renderer::SlotAt(std::size_t slot) const {
  if (slot >= slots_.size()) {
    throw std::out_of_range(fmt::format("renderer on '{}' has {} material slot(s), not slot {}",
                                        Owner().name, slots_.size(), slot));
  }
  return slots_[slot];
}

}  // namespace platform
