/*
 * Fires the runner's weapon as a routine that the runner's model events switch off and on.
 * EnableFire starts ShootCO and the recoil tween, and DisableFire stops both. ShootCO calls Shoot,
 * which takes a projectile from the pool, sets it up and counts it. OnFrame only advances the
 * clock that Shoot checks before it plays a feedback burst.
 */
#include "combat/WeaponController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "combat/ProjectileController.h"
#include "foundation/CORE.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

using PlayerController::PlayerControllerSM;

// Yaw -180 and 180 are the same heading, so on the shortest path from the rest pose only the 5
// degree pitch is left to rock.
constexpr platform::Vec3 kRecoilEuler{5.0f, -180.0f, 0.0f};
constexpr platform::Vec3 kRestEuler{0.0f, 180.0f, 0.0f};
constexpr float kLeastRecoilSeconds = 0.15f;

PlayerControllerSM& Player() {
  return Main::Registered(PlayerControllerSM::instance, "player controller");
}

platform::SceneObject& CurrentWeapon() {
  return Main::Registered(Player().currentWeapon, "current weapon model");
}

}  // namespace

// Without a runner at this point nothing is subscribed, and firing then follows only direct calls
// to EnableFire and DisableFire.
void WeaponController::OnStart() {
  PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return;
  }
  // Only the weapon the runner holds reacts to its models.
  player->weaponModelLeaving.Listen(*this, [this, player] {
    if (player->weaponCO.Get() == this) {
      DisableFire();
    }
  });
  player->weaponModelReady.Listen(*this, [this, player](platform::SceneObject* muzzle) {
    if (player->weaponCO.Get() != this) {
      return;
    }
    // A null muzzle keeps the earlier spawn point. The point is set before EnableFire because the
    // first shot leaves without a wait.
    if (muzzle != nullptr) {
      projectileSpawnPoint = muzzle;
    }
    EnableFire();
  });
}

void WeaponController::EnableFire() {
  // The old routine has to stop first: with the flag true again, its loop would go on beside the
  // new one.
  if (fireCO) {
    StopRoutine(fireCO);
  }
  playerIsCanFire = true;
  fireCO = StartRoutine(ShootCO());
  GunRecoilTween();
}

void WeaponController::DisableFire() {
  if (fireCO) {
    StopRoutine(fireCO);
  }
  playerIsCanFire = false;
  KillRecoilAnimation();
}

void WeaponController::GunRecoilTween() {
  if (Main::Registered(Main::CORE::DATA, "game data").StoreCensor()) {
    return;
  }
  const float fireRate = Player().fireRate;
  KillRecoilAnimation();
  // Half a rock; a full one (there and back) never takes less than 0.3 s.
  const float duration = std::max(fireRate * 0.5f, kLeastRecoilSeconds);
  // A `fireRate` of 0.5 gives 0.25 s each way; 0.2 would give 0.1 and is raised to 0.15.
  recoilAnimation =
      platform::TweenEngine::Of(GetWorld())
          .RotateLocal(CurrentWeapon(), kRecoilEuler, platform::RotationPath::Shortest,
                       {.duration = duration,
                        .loops = platform::kEndless,
                        .loopMode = platform::LoopMode::BackAndForth});
}

void WeaponController::KillRecoilAnimation() {
  if (recoilAnimation.IsNull()) {
    return;
  }
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  tweens.Kill(recoilAnimation);
  // Killing by a target that is not there kills nothing.
  if (const platform::SceneObject* gun = currentGunGo.Get()) {
    tweens.KillTweensOf(*gun);
  }
  // Set after the kills, since a tween still running would turn the model away from the rest pose
  // again.
  CurrentWeapon().transform.SetLocalEuler(kRestEuler);
}

platform::Routine WeaponController::ShootCO() {
  while (playerIsCanFire) {
    Shoot();
    // The rate is read after each shot, so a change made during a wait counts from the next wait
    // on.
    co_await platform::WaitSeconds{Player().fireRate};
  }
}

void WeaponController::OnFrame() {
  timer += GetWorld().Time().frameTime;
}

void WeaponController::Shoot() {
  if (projectile == nullptr) {
    throw std::logic_error("The weapon has no projectile template to fire");
  }
  const platform::Vec3 muzzle =
      Main::Registered(projectileSpawnPoint, "projectile spawn point").transform.Position();
  platform::SceneObject& shot =
      Main::RequiredService<platform::ObjectPool>(GetWorld(), "object pool")
          .Spawn(projectile, muzzle, platform::kIdentityRotation);
  ProjectileController* controller = shot.FindComponent<ProjectileController>();
  if (controller == nullptr) {
    throw std::logic_error("The projectile template '" + projectile->Name() +
                           "' carries no ProjectileController");
  }
  PlayerControllerSM& player = Player();
  controller->SetProjectile(player.fireRange, player.power);
  ++shotsFired;
  // With shots 0.15 s apart, the timer reads 0.15 at the first shot after a burst and 0.3 at the
  // second, so every second shot plays one. The clock also runs while firing is off.
  if (timer > targetTimer) {
    timer = 0.0f;
    PlayRigidBurst();
  }
}

// The bound is compared as a double, so a fraction would add a play: 2.5 lets i = 0, 1 and 2
// through. Zero or less plays nothing.
void WeaponController::PlayRigidBurst() {
  // One play per whole number below power + 1, with power read again on every pass.
  for (std::int64_t i = 0; static_cast<double>(i) < static_cast<double>(Player().PowerPlusOne());
       ++i) {
    Main::PlayFeedbackOrWarn("Rigid");
  }
}

}  // namespace Korvane
