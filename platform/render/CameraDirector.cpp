/*
 * Moves the registered follow cameras each frame, picks one as live and writes its pose into the
 * main camera's transform and field of view. AfterLateFrame places every rig first, then lets
 * ChooseLive pick, and Drive copies or blends the pose. live_ and driven_ remember the last
 * pairing, and comparing them with the new one decides between a blend and a cut.
 */
#include "platform/render/CameraDirector.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

namespace platform {

namespace {
// Frame times summed in floats fall a hair short of the blend's length; that still counts.
constexpr float kBlendTolerance = 1e-4f;

float EaseInOut(float t) {
  return t * t * (3.0f - 2.0f * t);
}

template <class T>
void Forget(std::vector<Ref<T>>& list, const T& item) {
  // Dead entries go out along with the item, so the lists shed destroyed cameras whenever one
  // signs in or out.
  std::erase_if(list, [&](const Ref<T>& entry) { return entry.Get() == &item || !entry; });
}
}  // namespace

void CameraDirector::SetScreenSize(Vec2 pixels) {
  // Negated comparisons turn NaN away, since it fails every comparison; infinity passes them and
  // needs the isfinite tests.
  if (!(pixels.x >= 1.0f) || !(pixels.y >= 1.0f) || !std::isfinite(pixels.x) ||
      !std::isfinite(pixels.y)) {
    LogWarning("screen size {} x {} ignored; keeping {} x {}", pixels.x, pixels.y, screenSize_.x,
               screenSize_.y);
    return;
  }
  screenSize_ = pixels;
}

Camera* CameraDirector::MainCamera() const {
  for (const Ref<Camera>& camera : cameras_) {
    if (Camera* alive = camera.Get()) {
      return alive;
    }
  }
  return nullptr;
}

void CameraDirector::Add(Camera& camera) {
  // Forgetting first keeps a camera from being listed twice and puts it at the end, so the first
  // one alive has been running longest.
  Forget(cameras_, camera);
  cameras_.emplace_back(camera);
}

void CameraDirector::Remove(Camera& camera) {
  Forget(cameras_, camera);
}

void CameraDirector::Add(FollowCamera& camera) {
  Forget(followCameras_, camera);
  camera.switchOnOrder_ = ++switchOns_;
  followCameras_.emplace_back(camera);
}

void CameraDirector::Remove(FollowCamera& camera) {
  Forget(followCameras_, camera);
}

FollowCamera* CameraDirector::ChooseLive() const {
  FollowCamera* best = nullptr;
  for (const Ref<FollowCamera>& entry : followCameras_) {
    FollowCamera* camera = entry.Get();
    if (camera == nullptr) {
      continue;
    }
    if (best == nullptr || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->switchOnOrder_ > best->switchOnOrder_)) {
      best = camera;
    }
  }
  return best;
}

void CameraDirector::AfterLateFrame(World& /*world*/, const Clock& clock) {
  const float seconds = clock.frameTime;
  // By index: an update may switch cameras on or off, which changes the list.
  for (std::size_t i = 0; i < followCameras_.size(); ++i) {
    if (FollowCamera* camera = followCameras_[i].Get()) {
      camera->UpdatePlacement(seconds);
    }
  }
  FollowCamera* live = ChooseLive();
  Camera* main = MainCamera();
  // driven_ is left alone here, so when a follow camera turns up again the same main camera blends
  // from where it was left.
  if (main == nullptr || live == nullptr) {
    live_ = live;
    blending_ = false;
    return;
  }
  if (live != live_.Get()) {
    const bool sameMain = driven_.Get() == main;
    blending_ = sameMain && live->blendInSeconds > 0.0f;
    if (blending_) {
      // The start is the main camera's present pose, even halfway through an earlier blend, so
      // changing over again causes no jump.
      const Transform& placement = main->Owner().transform;
      blendFrom_ = {placement.Position(), placement.Rotation(), main->fieldOfView};
      const SceneObject* target = live->follow.Get();
      blendTargetFrom_ = target != nullptr ? target->transform.Position() : Vec3(0.0f);
      blendElapsed_ = 0.0f;
      blendSeconds_ = live->blendInSeconds;
    }
    live_ = live;
  }
  driven_ = main;
  Drive(*main, *live, seconds);
}

void CameraDirector::Drive(Camera& main, const FollowCamera& live, float seconds) {
  const Transform& rig = live.Owner().transform;
  Pose pose{rig.Position(), rig.Rotation(), live.fieldOfView.value_or(main.fieldOfView)};
  if (blending_) {
    // With a blend of 0.5 s and frames of 0.1 s, t is 0.2 on the first frame, eased to 0.104; on
    // the fifth the blend ends and the rig's pose is used as it is.
    blendElapsed_ += seconds;
    blending_ = blendElapsed_ + kBlendTolerance < blendSeconds_;
  }
  if (blending_) {
    const float t = EaseInOut(blendElapsed_ / blendSeconds_);
    // The place it blends from goes along with what the new camera follows, so a target that
    // moves fast (a runner steered across the road) is not left behind on the way over.
    const SceneObject* target = live.follow.Get();
    const Vec3 from =
        blendFrom_.position +
        (target != nullptr ? target->transform.Position() - blendTargetFrom_ : Vec3(0.0f));
    pose.position = from + (pose.position - from) * t;
    pose.rotation = glm::slerp(blendFrom_.rotation, pose.rotation, t);
    pose.fieldOfView = blendFrom_.fieldOfView + (pose.fieldOfView - blendFrom_.fieldOfView) * t;
  }
  main.Owner().transform.SetPositionAndRotation(pose.position, pose.rotation);
  main.fieldOfView = pose.fieldOfView;
}

void CameraDirector::OnSceneUnloading(World& /*world*/) {
  // With driven_ empty the next live camera is cut to, because sameMain comes out false.
  live_.Reset();
  driven_.Reset();
  blending_ = false;
}

}  // namespace platform
