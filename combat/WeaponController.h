#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/tween/TweenHandle.h"

namespace Korvane {

// The runner's automatic weapon. While firing is enabled it spawns one projectile from the
// object pool per `fireRate` seconds at the muzzle, hands it the runner's range and power,
// plays a throttled burst of "Rigid" and keeps the weapon model rocking. The numbers it fires
// with are read from the player controller at each use, never cached.
class WeaponController : public platform::Component {
 public:
  // What a shot spawns; must carry a ProjectileController. The player states swap it.
  platform::TemplateRef projectile;
  // Its world position is where shots leave (the muzzle).
  platform::Ref<platform::SceneObject> projectileSpawnPoint;
  // The gun; every tween on it is killed with the recoil.
  platform::Ref<platform::SceneObject> currentGunGo;
  bool playerIsCanFire = false;
  // The running firing routine; null when none was started.
  platform::RoutineHandle fireCO;
  // The recoil tween; null until the first recoil, then never cleared.
  platform::TweenHandle recoilAnimation;
  // Seconds since the last "Rigid" burst.
  float timer = 0.0f;
  // Least seconds between two bursts.
  float targetTimer = 0.2f;
  // Shots fired so far, for whatever shows them (the runner's recoil); counts on past the
  // largest value by wrapping round, so a watcher compares it for a change.
  std::uint32_t shotsFired = 0;

  // Fires at once, then every `fireRate` seconds; calling it while firing restarts the fire
  // and the recoil instead of adding a second stream of shots.
  void EnableFire();
  void DisableFire();
  // Restarts the looping recoil (none while the store-censored presentation is on).
  void GunRecoilTween();
  // Stops the recoil and squares the weapon model, once a recoil has ever been started.
  void KillRecoilAnimation();
  // The firing routine; only EnableFire starts it.
  platform::Routine ShootCO();

  // Follows the runner's weapon models: firing stops while a level-up swaps the model and
  // starts again from the new muzzle once it has grown.
  void OnStart() override;
  void OnFrame() override;

 private:
  void Shoot();
  void PlayRigidBurst();
};

}  // namespace Korvane
