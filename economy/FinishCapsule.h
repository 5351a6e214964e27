#pragma once

#include "combat/ShotTarget.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/WorldText.h"

namespace Korvane {

// A capsule of the finish area: projectiles lower its hit points, and below 1 it bursts and
// pays its money into the saved total. A burst capsule is out of play at once: its colliders
// are switched off, it moves to kExplodedLayer, and further hits pay nothing.
class FinishCapsule : public ScoringShotTarget {
 public:
  // The layer a burst capsule is moved to, which meets nothing.
  static constexpr int kExplodedLayer = 11;

  platform::Ref<platform::Collider> myCollider;
  // The visible platform: punched on hits; its first mesh renderer is coloured on the chosen
  // capsule. Rests at scale 1.
  platform::Ref<platform::SceneObject> platformObject;
  // A child carrying the Money component that holds the capsule's pay-out.
  platform::Ref<platform::SceneObject> money;
  platform::Ref<platform::WorldText> hpText;
  float totalHp = 0.0f;
  float currentHp = 0.0f;  // never below 0
  float shakingTimer = 0.0f;
  float shakeRate = 0.15f;  // least seconds between two shakes
  int numberOfSide = 0;     // 1: the last money text went right, 0: left
  platform::Vec3 myLocalScale{1.0f};

  // Full hit points, the row's money step on top of the template's money, and the colour of
  // the chosen capsule.
  void SetDefaults(int hpVal, int myID, bool isChosen);
  // A projectile's hit (its damage is the runner's power + 1). Nothing happens once the
  // capsule has burst.
  void HpReduce(float damage);
  void TakeShot(const ProjectileController& shot) override;
  void ShakeIt();
  // Pays the money once and removes the capsule; a second call does nothing.
  void Explosion();
  bool IsExploded() const { return exploded_; }

  void OnFrame() override;

 private:
  bool exploded_ = false;
};

}  // namespace Korvane
