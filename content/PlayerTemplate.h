#pragma once

#include "combat/WeaponController.h"
#include "content/ProjectileTemplates.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

// Handles to the runner that BuildPlayer made.
struct PlayerRig {
  platform::Ref<PlayerController::PlayerControllerSM> controller;
  platform::Ref<WeaponController> weapon;
  platform::Ref<platform::TouchInput> touchInput;
  // The runner itself: tag "Player", a kinematic body with a trigger box on kPlayerLayer.
  platform::Ref<platform::SceneObject> runner;
  // Follow cameras for the run, the finish area and the inside of a wide tunnel; the run's is
  // on, the others off. They place the scene's main camera through the camera director.
  platform::Ref<platform::SceneObject> mainCamera;
  platform::Ref<platform::SceneObject> finishCamera;
  platform::Ref<platform::SceneObject> wideTunnelCamera;
};

// Builds the runner at the origin, facing +z down the track, inside the caller's scene build:
// its controller with the designer values of a run, touch input, the weapon firing the plain
// projectile, the runner's figure (legs, body, head, arms; a little left of the axis, so the
// gun on the axis is held at its right side) with a blob shadow, the animator's object (a plain
// blaster, which only the reduced presentation shows), five weapon models of rising size,
// barrel count, colour and menace (a sight, a drum, red spikes; children as WeaponModelChild
// names them: the power label holder with its label, the ring, the body, the muzzle, the
// stack of nine rings) and
// the three follow cameras. `projectiles` must outlive the scenes that use the rig (pools refer to
// them).
//
// The scene must still set on the controller: `levelParent` (the level's parent object),
// `weaponGroupProgressCanvas`, `imageCurrentWeapon`, `imageTargetWeapon` and
// `imageWeaponProgressBar` (the HUD's weapon progression) and, for the wide tunnel,
// `circleSparkPS`.
PlayerRig BuildPlayer(platform::World& world, const ProjectileTemplates& projectiles);

}  // namespace Korvane::Content
