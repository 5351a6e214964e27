#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/render/CharacterAnimator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "states/State.h"
#include "states/StateMachine.h"

namespace Korvane {
class WeaponController;
class WideTunnel;
}  // namespace Korvane

namespace Korvane::PlayerController {

// A weapon model's children, as the player template builds them and the weapon progression
// finds them again.
struct WeaponModelChild {
  static constexpr std::size_t kLabelHolder = 0;  // holds the power label on its own child 0
  static constexpr std::size_t kRing = 1;
  static constexpr std::size_t kBody = 2;
  static constexpr std::size_t kMuzzle = 3;
  static constexpr std::size_t kRingStack = 4;
};

// The runner's state machine and the holder of every number of a run: steering bounds,
// speed, weapon power, fire rate and range, weapon XP and tiers, the cameras, the weapon
// models with their ring stacks, and the HUD pieces of the weapon progression. The states
// (Idle, Move, CircularMovement, Stop) act on these fields; the rest of the game reaches
// them through `instance`. Scene references are plain checked references: a missing one
// aborts only the engine call that needs it.
class PlayerControllerSM : public Tools::States::StateMachine {
 public:
  PlayerControllerSM() = default;

  // The controller of the loaded level; the next level's controller overwrites it.
  static inline platform::Ref<PlayerControllerSM> instance;

  using StateMaker = std::shared_ptr<Tools::States::State> (*)(PlayerControllerSM&);
  // Makes the state the runner starts in (the player template sets it to Idle). Without one the
  // controller starts in `standardFirstState`, which the run states' library sets to Idle
  // wherever it is linked; with neither the runner stays stateless with a warning.
  std::function<std::shared_ptr<Tools::States::State>(PlayerControllerSM&)> firstState;
  static inline StateMaker standardFirstState = nullptr;
  // A level-up takes the weapon model away: firing stops while the next one grows.
  platform::Event weaponModelLeaving;
  // The grown model is ready; its muzzle, or null when the model has none (shots keep leaving
  // from the old one). The weapon subscribes to both and fires again.
  platform::Signal<platform::SceneObject*> weaponModelReady;

  float minSwipeClamp = 3.0f;
  float maxSwipeClamp = 3.0f;
  float initMinSwipeClamp = 3.0f;
  float initMaxSwipeClamp = 3.0f;
  float sensivity = 3.0f;
  float moveSpeed = 3.0f;  // units per second
  float power = 0.0f;
  float extraSpeed = 0.0f;
  float fireRate = 0.5f;   // seconds between shots
  float fireRange = 1.0f;  // seconds a projectile lives
  float income = 0.0f;
  float highScore = 0.0f;
  float currentXP = 0.0f;
  float wideTunnelXp = 0.0f;
  float playerTunnelLevel = 0.0f;
  int playerLevel = 0;
  int stackLevel = 0;
  int weaponLevel = 0;
  platform::Ref<WeaponController> weaponCO;
  platform::Ref<platform::SceneObject> mainPlayerFollowCamera;
  platform::Ref<platform::SceneObject> levelParent;  // its transform
  platform::Ref<platform::SceneObject> NarrowTunnelFollowCamera;
  platform::Ref<platform::SceneObject> wideTunnelFollowCamera;
  platform::LayerMask layerMask = 0;
  float offset = 0.0f;
  float circularMoveSensivity = 0.0f;
  platform::Ref<WideTunnel> wildTunnel;
  platform::Ref<platform::SceneObject> currentWeapon;
  platform::Ref<platform::SceneObject> currentWeaponCircle;
  platform::TemplateRef dollarBlastParticle;
  platform::Ref<platform::SceneObject> weaponGroupProgressCanvas;
  // A text whose first child carries an image.
  platform::TemplateRef text_Money;
  platform::TemplateRef runnerCircleProjectile;
  platform::TemplateRef tunnelProjectile;
  platform::TemplateRef segmentComplatePrefab;
  std::vector<platform::Ref<platform::SceneObject>> allCameras;
  std::vector<platform::Ref<platform::SceneObject>> weapons;
  platform::Ref<platform::ParticleSystem> circleSparkPS;
  platform::Ref<platform::UiImage> imageCurrentWeapon;
  platform::Ref<platform::UiImage> imageTargetWeapon;
  platform::Ref<platform::UiImage> imageWeaponProgressBar;
  platform::Ref<platform::SceneObject> weaponPowerGroup;
  platform::Ref<platform::TextLabel> weaponPower;
  // Lists of transforms, held through their objects.
  std::vector<platform::Ref<platform::SceneObject>> circleStackTR;
  std::vector<platform::Ref<platform::SceneObject>> currentStackTR;
  std::vector<platform::Ref<platform::SceneObject>> weapon_0_CircleStack;
  std::vector<platform::Ref<platform::SceneObject>> weapon_1_CircleStack;
  std::vector<platform::Ref<platform::SceneObject>> weapon_2_CircleStack;
  std::vector<platform::Ref<platform::SceneObject>> weapon_3_CircleStack;
  std::vector<platform::Ref<platform::SceneObject>> weapon_4_CircleStack;
  platform::Ref<platform::CharacterAnimator> animator;

  // Every entry of allCameras is switched off, in order.
  void DisableAllCamera();
  // Switches `Camera` on and points its follow camera at `cameraTargetTR`.
  void EnablePickUpCamera(platform::SceneObject& Camera, platform::SceneObject& cameraTargetTR);
  // A short rotation shake of the run's follow camera about its x axis.
  void CameraShake(float shakeAmaount);
  // 0 loads "FIRE RATE", 1 loads "FIRE RANGE" (the current value is the default), as stored.
  void SetUpgradeDatas(int numberButton);
  void GetUpgradeDatas();
  // A gate's value: "Fire RATE" or "Fire RANGE" (exact), then both values are clamped. An
  // amount that is not a number changes neither value.
  void SetValues(std::string_view Value, float amount);

  // Weapon progression. None of the three does anything while the game is store-censored.
  // Adds weapon XP, tweens the bar toward it and, when the tween ends, levels the weapon up
  // once for every threshold the XP covers. The weapon stops at its last level (4, or the last
  // of more models) with a full bar; a threshold of 0 or below (or none for the level) can never
  // be reached, and an XP gain that is not finite is ignored.
  void AddXp(float xp);
  // Shows the model of `weaponLevel` (hiding the others) with its label and rings.
  void TurnOnWeapon();
  // Shows the first power + 1 rings (at most nine) of the current weapon's stack; never hides.
  void WeaponCirlceAnimation();
  // The HUD icons of the current weapon and of the next one (at most icon 4).
  void ShowWeaponIcons();

  // The weapon's number, power + 1, summed once in float: every hit deals it, the weapon's
  // label shows it, the rings and the "Rigid" burst count it, so they never disagree.
  float PowerPlusOne() const { return power + 1.0f; }
  // The label's text for it: the nearest whole number.
  std::string PowerLabelText() const;
  // The rings shown for it: its whole part, 0 to 9.
  int ShownRingCount() const;
  // The ring stack of the current weapon level: levels 0 to 3 their own, 4 and above the last;
  // none (with a warning) for a negative level.
  const std::vector<platform::Ref<platform::SceneObject>>* RingStack() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  // The XP that takes the weapon from `level` to the next; none when the table has no usable
  // entry there (missing, not above 0, or not a number).
  std::optional<float> TargetXP(int level);
  // Bar fill for `currentXP` at `playerLevel`: full when its threshold cannot be reached.
  float ProgressFill();
  void LevelUpCheck();
  int LastWeaponLevel() const;
  void LevelUp(float passedThreshold);
  // Re-points `currentWeaponCircle` and `weaponPower` at the model's ring and label, and shows
  // power + 1 on the label.
  void AttachWeaponParts(platform::SceneObject& model);

  bool unreachableXpWarned_ = false;
  bool missingXpWarned_ = false;
};

}  // namespace Korvane::PlayerController
