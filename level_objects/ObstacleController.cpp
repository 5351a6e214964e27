/*
 * Picks one animation at start and hands it to the tween engine as endless tweens, so no per-frame
 * work is done here. The sliding saw is built from the plain saw's spin plus a second tween on the
 * same object. A kind whose part is not set logs a warning and starts no tween.
 */
#include "level_objects/ObstacleController.h"

#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {

namespace {

constexpr float kTurnSeconds = 2.0f;
constexpr float kSlideSeconds = 3.0f;
constexpr float kSlideReach = 1.0f;

// The spin every kind shares: a full turn toward `euler`, again and again from the start.
void Spin(platform::SceneObject& part, platform::Vec3 euler) {
  // The full-turn path matters: 360 degrees is the same orientation as 0, so a shortest-path
  // rotation would have nothing to turn. The sign of the angle sets the direction.
  platform::TweenEngine::Of(part.GetWorld())
      .RotateLocal(part, euler, platform::RotationPath::FullTurn,
                   {.duration = kTurnSeconds, .loops = platform::kEndless});
}

}  // namespace

void ObstacleController::OnStart() {
  switch (Data.Type) {
    case ObstacleType::SYLINDIR:
      Sylindir();
      return;
    case ObstacleType::SAW:
      Saw();
      return;
    case ObstacleType::SAWLINE:
      SawLine();
      return;
  }
  // Every named kind returns inside the switch, so only a number outside the enum gets here.
  GetWorld().Log().Warning("Obstacle '{}' has no kind {}; it stands still", Owner().name,
                           static_cast<int>(Data.Type));
}

void ObstacleController::Sylindir() {
  platform::SceneObject* cylinder = cylindirTR.Get();
  if (cylinder == nullptr) {
    GetWorld().Log().Warning("Obstacle '{}' has no cylinder to turn; it stands still",
                             Owner().name);
    return;
  }
  Spin(*cylinder, {0.0f, 360.0f, 0.0f});
}

void ObstacleController::Saw() {
  platform::SceneObject* saw = sawTR.Get();
  if (saw == nullptr) {
    GetWorld().Log().Warning("Obstacle '{}' has no saw to turn; it stands still", Owner().name);
    return;
  }
  Spin(*saw, {0.0f, 0.0f, -360.0f});
}

void ObstacleController::SawLine() {
  platform::SceneObject* saw = sawTR.Get();
  if (saw == nullptr) {
    GetWorld().Log().Warning("Obstacle '{}' has no saw to slide; it stands still", Owner().name);
    return;
  }
  // The tween below is given only its end, x = 1, so the saw is first put at the other end, x =
  // -1. This also zeroes its local y and z, overriding any designed offset.
  saw->transform.SetLocalPosition({-kSlideReach, 0.0f, 0.0f});
  Saw();
  // Runs alongside the spin, since one tween changes rotation and the other position. Each leg
  // covers 2 units in 3 s, so a round trip takes 6 s.
  platform::TweenEngine::Of(GetWorld())
      .MoveLocalAxis(*saw, platform::Axis::X, kSlideReach,
                     {.duration = kSlideSeconds,
                      .loops = platform::kEndless,
                      .loopMode = platform::LoopMode::BackAndForth});
}

}  // namespace Korvane
