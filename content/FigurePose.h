#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/render/CharacterAnimator.h"

namespace Korvane::Content {

// How far one part of the runner's figure is turned (degrees, about its pivot) and moved from
// where the template placed it.
struct PartPose {
  platform::Vec3 euler{0.0f};
  platform::Vec3 shift{0.0f};
};

// The figure's parts, each posed about its own pivot: the body (torso, head and arms ride on
// it) at the hips, the head at the neck, the arms at the shoulders and the legs at the hips.
struct FigurePose {
  PartPose body;
  PartPose head;
  PartPose leftArm;
  PartPose rightArm;
  PartPose leftLeg;
  PartPose rightLeg;
};

// The pose of a clip of FigureClips (any other name stands still) at
// `progress` plays into it, with `recoil` (0 … 1, 1 at a shot) kicking the gun arm back while
// the figure stands or runs.
FigurePose PoseAt(std::string_view clip, float progress, float recoil);

// Poses the figure's parts from the animator once it has taken this frame's step (add it after
// the animator on the same object, so its late step follows the animator's).
class FigurePoser : public platform::Component {
 public:
  platform::Ref<platform::CharacterAnimator> animator;
  platform::Ref<platform::SceneObject> body;
  platform::Ref<platform::SceneObject> head;
  platform::Ref<platform::SceneObject> leftArm;
  platform::Ref<platform::SceneObject> rightArm;
  platform::Ref<platform::SceneObject> leftLeg;
  platform::Ref<platform::SceneObject> rightLeg;

  void OnStart() override;
  void OnLateFrame() override;

 private:
  struct Rest {
    platform::Vec3 position{0.0f};
    platform::Vec3 euler{0.0f};
  };
  static void Place(const platform::Ref<platform::SceneObject>& part, const Rest& rest,
                    const PartPose& pose);

  Rest bodyRest_;
  Rest headRest_;
  Rest leftArmRest_;
  Rest rightArmRest_;
  Rest leftLegRest_;
  Rest rightLegRest_;
};

}  // namespace Korvane::Content
