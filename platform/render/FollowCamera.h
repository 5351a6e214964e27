#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Whose axes a follow camera's offset is measured in.
enum class OffsetSpace { World, Target };

// A camera position that follows one object and aims at another. It places its own object;
// the CameraDirector moves the main camera onto the live one: the running follow camera with
// the highest priority, the most recently switched on among equals. Follow cameras that are
// not live keep following, so switching to one shows it already in place.
//
// Without a follow target the rig stays where its transform is; without a look-at target it
// keeps its transform's rotation (so a tween may turn it).
class FollowCamera : public Component {
 public:
  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;
  Vec3 followOffset{0.0f, 3.0f, -6.0f};
  OffsetSpace offsetSpace = OffsetSpace::World;
  Vec3 lookOffset{0.0f};  // world axes, from the look-at target
  // Seconds to close about two thirds of a gap, per world axis; 0 sticks to the target. A
  // target moving at an even speed is trailed by speed × damping on that axis.
  Vec3 positionDamping{0.0f};
  float rotationDamping = 0.0f;
  int priority = 10;
  // How long the main camera takes to move over when this one becomes live; 0 cuts.
  float blendInSeconds = 0.5f;
  // Unset: the main camera keeps its own field of view.
  std::optional<float> fieldOfView;

  // Follows and looks at the same object.
  void SetTargets(SceneObject* target);
  // Skips the damping at the next update, landing the rig exactly where its targets want it.
  // A follow camera does this by itself the first time it runs after being switched on.
  void Snap() { snapPending_ = true; }
  // Moves the rig for a frame of `seconds`; the director calls it after the late steps.
  void UpdatePlacement(float seconds);
  // Order of switching on, for breaking ties of priority.
  std::uint64_t SwitchOnOrder() const { return switchOnOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraDirector;

  std::uint64_t switchOnOrder_ = 0;
  bool snapPending_ = true;
  Vec3 lastWanted_{0.0f};  // where the follow target wanted the rig at the last update
};

}  // namespace platform
