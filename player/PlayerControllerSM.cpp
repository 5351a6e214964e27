/*
 * Starts the runner, works its cameras and keeps the two fire values within bounds. Creation
 * publishes the controller through `instance`, and the start then enters the first state.
 * `fireRate` and `fireRange` change here in two ways: loading an upgrade replaces a value with the
 * stored one, while a gate adds to it and then clamps both. Loading does not clamp, so a stored
 * value outside the bounds stays as it is until the next SetValues.
 */
#include "player/PlayerControllerSM.h"

#include <algorithm>
#include <cmath>

#include "main/SavedValues.h"
#include "platform/core/World.h"
#include "platform/render/FollowCamera.h"
#include "platform/services/PreferenceStore.h"
#include "platform/tween/TweenEngine.h"
#include "player/ScenePart.h"

namespace Korvane::PlayerController {

namespace {
// The upgrade shop saves its values under these names.
constexpr std::string_view kFireRateKey = "FIRE RATE";
constexpr std::string_view kFireRangeKey = "FIRE RANGE";
// What a gate passes to SetValues; the case differs from the keys above.
constexpr std::string_view kFireRateGate = "Fire RATE";
constexpr std::string_view kFireRangeGate = "Fire RANGE";
// Negative because a better fire rate is a shorter wait: a gate of 10 adds 10 / -40 = -0.25,
// taking 0.5 seconds between shots to 0.25.
constexpr float kFireRateGateDivisor = -40.0f;
// A gate of 20 adds 0.2, so a projectile that lived 1.0 second lives 1.2.
constexpr float kFireRangeGateDivisor = 100.0f;
// At this lower bound the weapon fires five shots a second, however many gates follow.
constexpr float kMinFireRate = 0.2f;
constexpr float kMaxFireRate = 4.0f;
constexpr float kMinFireRange = 0.4f;
constexpr float kMaxFireRange = 5.0f;

constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeVibrato = 3;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void PlayerControllerSM::OnCreate() {
  instance = this;
}

void PlayerControllerSM::OnStart() {
  if (firstState) {
    ChangeState(firstState(*this));
  } else if (standardFirstState != nullptr) {
    ChangeState(standardFirstState(*this));
  } else {
    platform::LogWarning("Player: '{}' has no first state; the runner stays without one",
                         Owner().name);
  }
}

void PlayerControllerSM::DisableAllCamera() {
  for (const auto& camera : allCameras) {
    if (platform::SceneObject* object = camera.Get()) {
      object->SetActive(false);
    }
  }
}

void PlayerControllerSM::EnablePickUpCamera(platform::SceneObject& Camera,
                                            platform::SceneObject& cameraTargetTR) {
  // Comes before the lookup, so a camera without a FollowCamera is still switched on and only
  // keeps its old aim. Other cameras are left as they are; DisableAllCamera is the separate step
  // for those.
  Camera.SetActive(true);
  auto* follow = Camera.FindComponent<platform::FollowCamera>();
  if (follow == nullptr) {
    platform::LogWarning("Player: camera '{}' has no follow camera to point at '{}'", Camera.name,
                         cameraTargetTR.name);
    return;
  }
  follow->SetTargets(&cameraTargetTR);
}

void PlayerControllerSM::CameraShake(float shakeAmaount) {
  platform::SceneObject* camera = LivePart(mainPlayerFollowCamera, "the main follow camera");
  if (camera == nullptr) {
    return;
  }
  platform::TweenEngine::Of(GetWorld())
      .ShakeLocalRotation(*camera,
                          {.strength = {shakeAmaount, 0.0f, 0.0f},
                           .vibrato = kShakeVibrato,
                           .randomness = kShakeRandomness,
                           .fadeOut = true},
                          {.duration = kShakeSeconds});
}

void PlayerControllerSM::SetUpgradeDatas(int numberButton) {
  auto* preferences = GetWorld().FindService<platform::PreferenceStore>();
  if (preferences == nullptr) {
    platform::LogWarning("Player: no preference store; the saved upgrades are not loaded");
    return;
  }
  const Main::SavedValues saved(*preferences, GetWorld().Log());
  switch (numberButton) {
    case 0:
      fireRate = saved.Seconds(kFireRateKey, fireRate);
      break;
    case 1:
      fireRange = saved.Seconds(kFireRangeKey, fireRange);
      break;
    // Any other number leaves both values alone, without a warning.
    default:
      break;
  }
}

// Returns nothing: it overwrites the fields, so a gate's earlier change to a value is lost when a
// saved one is loaded over it.
void PlayerControllerSM::GetUpgradeDatas() {
  SetUpgradeDatas(0);
  SetUpgradeDatas(1);
}

void PlayerControllerSM::SetValues(std::string_view Value, float amount) {
  // Not a number would stick to the value for good (no clamp removes it); an infinite amount
  // simply ends at a bound.
  const bool rate = Value == kFireRateGate;
  const bool range = !rate && Value == kFireRangeGate;
  if ((rate || range) && std::isnan(amount)) {
    platform::LogWarning("Player: gate value {} for \"{}\" is not a number; it changes nothing",
                         amount, Value);
  } else if (rate) {
    fireRate += amount / kFireRateGateDivisor;
  } else if (range) {
    fireRange += amount / kFireRangeGateDivisor;
  }
  // Both clamps run on every call, even for an unknown name, so a loaded value outside the bounds
  // is pulled in here too. With `fireRate` at 0.25, a gate of 10 gives 0, which ends at 0.2.
  fireRate = std::clamp(fireRate, kMinFireRate, kMaxFireRate);
  fireRange = std::clamp(fireRange, kMinFireRange, kMaxFireRange);
}

}  // namespace Korvane::PlayerController
