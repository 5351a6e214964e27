/*
 * A box-shaped volume with no state of its own: its size lives in the base's shape, read and
 * replaced there.
 */
#pragma once

#include "platform/physics/VolumeCollider.h"

namespace platform {

class BoxCollider : public VolumeCollider {
 public:
  struct Def {
    Vec3 center{0.0f};
    Vec3 size{1.0f};  // full size in local units
    bool trigger = false;
  };

  BoxCollider();
  explicit BoxCollider(const Def& def);

  Vec3 Size() const { return Shape().size; }
  void SetSize(Vec3 size);
};

}  // namespace platform
