#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "level_layout/ILevelObject.h"
#include "level_layout/PrefabJsonValue.h"
#include "level_objects/PowerType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/math/Geometry.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Gameplay::Gate {

// A gate across the track. Projectiles charge it (or first break its lock, one hit each); the
// runner passing through takes its value as fire rate or fire range, and a weapon gate throws
// an experience ring to the HUD for every projectile it catches, climbing five levels while it
// is hit in quick succession. It may sway sideways and run ahead of the runner; once passed it
// sinks and is hidden. The layout stores `Data` as JSON text.
class MultiplierGate : public platform::Component, public Tools::LevelEditor::ILevelObject {
 public:
  // Weapon gate levels run 0 .. kTopLevel.
  static constexpr int kTopLevel = 4;
  // A forward-running gate stops once it has travelled this far.
  static constexpr float kMostTravel = 15.0f;

  struct PrefabData {
    PowerType Type = PowerType::FIRERATE;
    int RequiredHitCount = 0;
    float FireRate = 0.0f;
    float Range = 0.0f;  // kept a whole number as it grows
    bool IsWoodenLocked = false;
    bool canRightMove = false;
    bool canForwardMove = false;
    float MoveAmount = 0.0f;    // sway amplitude, units
    float MoveSpeed = 0.0f;     // forward run, units per second
    float moveDistance = 0.0f;  // world z the runner must not have reached for the run
    float travelAmaount = 0.0f;
    float MoveTime = 0.0f;  // the sway follows sin(t / MoveTime)

    static constexpr auto Fields() {
      using Tools::LevelEditor::Field;
      return std::tuple{Field("Type", &PrefabData::Type, kFirstPowerType, kLastPowerType),
                        Field("RequiredHitCount", &PrefabData::RequiredHitCount),
                        Field("FireRate", &PrefabData::FireRate),
                        Field("Range", &PrefabData::Range),
                        Field("IsWoodenLocked", &PrefabData::IsWoodenLocked),
                        Field("canRightMove", &PrefabData::canRightMove),
                        Field("canForwardMove", &PrefabData::canForwardMove),
                        Field("MoveAmount", &PrefabData::MoveAmount),
                        Field("MoveSpeed", &PrefabData::MoveSpeed),
                        Field("moveDistance", &PrefabData::moveDistance),
                        Field("travelAmaount", &PrefabData::travelAmaount),
                        Field("MoveTime", &PrefabData::MoveTime)};
    }
  };

  platform::Ref<platform::TextLabel> T_Level;
  platform::Ref<platform::TextLabel> T_Power;
  // Catches projectiles and the runner; switched off when the gate sinks.
  platform::Ref<platform::Collider> gateCollider;
  platform::Ref<platform::UiImage> gateImage;
  platform::Color colorGreen;
  platform::Color colorRed;
  platform::Color outlineGreen;
  platform::Color outlineRed;
  platform::Ref<platform::ParticleSystem> healParticle;
  platform::Ref<platform::SceneObject> woodenParent;
  platform::Color outlineFullGray;
  platform::Ref<platform::SceneObject> circleTable;  // its transform: the dial
  platform::Ref<platform::SceneObject> weaponGroup;
  platform::Ref<platform::SceneObject> splineFollower;  // the moving part, which sways
  std::vector<platform::Ref<platform::SceneObject>> allGate;
  // The outline mesh; its parent object is the frame of fire-rate and range gates.
  platform::Ref<platform::Renderer> outline;
  // The planks, each with a rigid body that stays kinematic until the plank falls.
  std::vector<platform::Ref<platform::SceneObject>> woodens;
  // Copied once per caught projectile by a weapon gate; carries a StackElement.
  platform::TemplateRef xpRing;
  platform::Ref<platform::UiImage> fillImage;
  platform::Ref<platform::TextLabel> currentLevelText;
  platform::Ref<platform::SceneObject> weaponCanvas;
  bool IsUnlocked = false;
  float currentTableValue = 0.0f;  // the charge: +1 per hit, drains 1 per second
  float particleTimer = 0.0f;
  float particleRate = 0.2f;  // least seconds between two heal effects
  float perWoodTotalDamage = 0.0f;
  float woodDamageRatio = 0.0f;  // hits per plank
  int hitCounter = 0;
  int gateLevel = 0;
  float value = 0.0f;
  float slideDownTime = 0.2f;  // seconds per unit sunk
  platform::TweenHandle feedbackTween;
  platform::RoutineHandle slideDownTween;
  platform::Vec3 initPos{0.0f};
  PrefabData Data;

  std::string SaveParameters() override;
  // Overwrites what the text names and shows the planks' holder exactly on a wooden-locked
  // gate; outside play also refreshes the look. Text it cannot read changes nothing.
  void LoadParameters(std::string_view json) override;
  // The level-editing tool calls it whenever it changes the gate's values.
  void OnDesignEdit();

  // Shows the kind's visuals and takes the kind's start value.
  void SetValue();
  // Texts, lock state, planks and colours from the current values.
  void UpdateGate();
  // Plank i shows exactly while i < RequiredHitCount - hitCounter.
  void UpdateWoodenLocks();
  void ChangeColor(float v);
  // A hit worth `v`: adds its whole part to an open gate, counts one hit on a locked one.
  void UpdateGateValue(float v);
  // Counts the whole part of `v` as hits, drops planks by the ratio, opens at the count.
  void Unlock(float v);
  // The first plank still held falls toward the runner; none once all have fallen.
  void FallWood();
  void PlayHealParticle();
  void VisualFeedback();
  // Once only: stops the sway, starts sinking and makes the gate's own colliders near its
  // middle solid.
  void SlideDown();
  platform::Routine SlideDownCoroutune();
  void Move();

  // Whether the world plays the level (no DesignTime service).
  bool IsPlaying() const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(platform::Collider& other) override;

 private:
  // The charge that takes the weapon gate from `level` to the next; none when the game data
  // holds no usable entry there (missing, not above 0, or not a number), with one warning.
  std::optional<float> TargetXP(int level);
  void CatchProjectile(platform::SceneObject& projectile);
  void LetPlayerThrough();
  void SpawnXpRing();
  void ShowLevelLabel();
  bool OwnsCollider(const platform::Collider& collider) const;

  bool missingXpWarned_ = false;
  bool swayWarned_ = false;
};

}  // namespace Korvane::Gameplay::Gate
