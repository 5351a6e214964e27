/*
 * Turns the runner's state, position and shot count into animator parameters once a frame.
 * Knock-backs and shots are found by comparison with values remembered from earlier frames, so
 * those are updated only after the comparison.
 */
#include "content/FigureCues.h"

#include <algorithm>
#include <string_view>

#include "content/FigureClips.h"
#include "platform/core/World.h"

namespace Korvane::Content {

namespace {
// Less than this back in a frame is no knock-back (a landing settling, rounding).
constexpr float kLeastStepBack = 1e-3f;
}  // namespace

void FigureCues::OnFrame() {
  platform::CharacterAnimator* clips = animator.Get();
  const PlayerController::PlayerControllerSM* runner = player.Get();
  if (clips == nullptr || runner == nullptr) {
    return;
  }
  const std::string_view state = runner->CurrentStateName();
  const bool running = state == "Move";
  const bool circling = state == "CircularMovement";
  clips->SetFlag(FigureClips::kRunning, running || circling);
  clips->SetFlag(FigureClips::kFinished, state == "Stop");
  if (running) {
    // Moving at 4.5 with a stride speed of 3 gives a pace of 1.5; a stride speed of zero gives 0
    // instead of a division by zero.
    clips->SetNumber(FigureClips::kPace,
                     strideSpeed > 0.0f ? runner->moveSpeed / strideSpeed : 0.0f);
  } else if (circling) {
    clips->SetNumber(FigureClips::kPace, tunnelPace);
  }

  const float z = runner->Owner().transform.Position().z;
  // Two running frames in a row are needed, so a shift in z while entering Move does not count.
  const bool goingBack = running && wasRunning_ && z < lastZ_ - kLeastStepBack;
  // A throw that lasts several frames raises the trigger once, on its first frame.
  if (goingBack && !wasGoingBack_) {
    clips->RaiseTrigger(FigureClips::kKnockedBack);
  }
  wasGoingBack_ = goingBack;
  wasRunning_ = running;
  lastZ_ = z;

  if (const WeaponController* gun = weapon.Get()) {
    FollowShots(*gun, GetWorld().Time().frameTime);
  }
  // With 0.12 seconds, a shot 0.03 seconds old gives 1 - 0.25 = 0.75.
  const float kick = recoilSeconds > 0.0f && shotsCounted_
                         ? std::max(0.0f, 1.0f - sinceShot_ / recoilSeconds)
                         : 0.0f;
  clips->SetNumber(FigureClips::kRecoil, kick);
}

void FigureCues::FollowShots(const WeaponController& gun, float frameTime) {
  if (!shotsCounted_) {
    // The shots fired before this figure watched (none in a fresh level) kick nothing.
    shotsSeen_ = gun.shotsFired;
    shotsCounted_ = true;
    sinceShot_ = recoilSeconds;
    return;
  }
  // Several shots within one frame restart the kick once.
  if (gun.shotsFired != shotsSeen_) {
    shotsSeen_ = gun.shotsFired;
    sinceShot_ = 0.0f;
  } else {
    sinceShot_ += frameTime;
  }
}

}  // namespace Korvane::Content
