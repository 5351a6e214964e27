#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Geometry.h"

namespace platform {

class Camera;
class FollowCamera;

// A phone held upright, for worlds whose program has not said otherwise.
inline constexpr Vec2 kDefaultScreenSize{1080.0f, 1920.0f};

// Keeps the screen size, knows the running cameras and, after the late steps of each frame,
// moves every follow camera and puts the main camera where the live follow camera is. When the
// live one changes, the main camera blends over from where it was (ease in and out) in the new
// one's blendInSeconds, the place it blends from moving along with the new camera's follow
// target; the first live camera after a scene load, or a new main camera, is cut
// to. With no live follow camera the main camera is left where its transform puts it.
//
// Add it to the world before building scenes: cameras sign in with it when switched on.
class CameraDirector : public WorldSystem {
 public:
  // In pixels; a size below one pixel or not a number is logged and ignored.
  void SetScreenSize(Vec2 pixels);
  Vec2 ScreenSize() const { return screenSize_; }

  Camera* MainCamera() const;
  FollowCamera* LiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }

  void AfterLateFrame(World& world, const Clock& clock) override;
  void OnSceneUnloading(World& world) override;

 private:
  friend class Camera;
  friend class FollowCamera;

  struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
  };

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(FollowCamera& camera);
  void Remove(FollowCamera& camera);
  FollowCamera* ChooseLive() const;
  void Drive(Camera& main, const FollowCamera& live, float seconds);

  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<FollowCamera>> followCameras_;
  Ref<FollowCamera> live_;
  Ref<Camera> driven_;  // the main camera that the live cameras have been placing
  Pose blendFrom_;
  Vec3 blendTargetFrom_{0.0f};  // where the live camera's follow target was as the blend began
  float blendElapsed_ = 0.0f;
  float blendSeconds_ = 0.0f;
  bool blending_ = false;
  std::uint64_t switchOns_ = 0;
  Vec2 screenSize_ = kDefaultScreenSize;
};

}  // namespace platform
