#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Placement2D.h"
#include "platform/physics/ScreenShape.h"

namespace platform {

class ScreenContacts;

// A collider on the screen plane, for trigger contacts between screen elements. It lies where
// its placement source says, or, with none bound, where its object's transform is: world x
// and y in screen units, turned by the transform's turn about z, scaled by its x and y scale
// (so a child of a turning object turns with it). It joins the world's ScreenContacts when it
// starts running and leaves it when it stops.
class ScreenCollider : public Collider {
 public:
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  const ScreenShape& Shape() const { return shape_; }

  Placement2D Placement() const;
  // Null goes back to the transform. The source must outlive the collider (a component of the
  // same object does).
  void BindPlacement(const ScreenPlacementSource* source) { source_ = source; }
  bool IsInWorld() const { return slot_ >= 0; }

 protected:
  ScreenCollider(const ScreenShape& shape, Vec2 offset, bool trigger);
  void SetShape(const ScreenShape& shape) { shape_ = shape; }

 private:
  friend class ScreenContacts;

  void OnEnable() override;
  void OnDisable() override;
  void TriggerSwitched() override;

  ScreenContacts* contacts_ = nullptr;  // while in the world
  std::int32_t slot_ = -1;
  const ScreenPlacementSource* source_ = nullptr;
  ScreenShape shape_;
  Vec2 offset_;
};

class ScreenBoxCollider : public ScreenCollider {
 public:
  struct Def {
    Vec2 offset{0.0f};
    Vec2 size{1.0f};
    bool trigger = false;
  };

  ScreenBoxCollider();
  explicit ScreenBoxCollider(const Def& def);

  Vec2 Size() const { return Shape().size; }
  void SetSize(Vec2 size);
};

class ScreenCircleCollider : public ScreenCollider {
 public:
  struct Def {
    Vec2 offset{0.0f};
    float radius = 0.5f;
    bool trigger = false;
  };

  ScreenCircleCollider();
  explicit ScreenCircleCollider(const Def& def);

  float Radius() const { return Shape().radius; }
  void SetRadius(float radius);
};

}  // namespace platform
