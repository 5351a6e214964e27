// The weapon progression of PlayerControllerSM: XP, level-ups and the weapon model on show.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "main/SaturatingInt.h"
#include "main/WeaponThreshold.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/UiTweens.h"
#include "player/PlayerControllerSM.h"
#include "player/ScenePart.h"

namespace Korvane::PlayerController {

namespace {
// Also the wait before a level-up: AddXp runs LevelUpCheck when a tween of this length ends, with
// or without a bar.
constexpr float kBarSeconds = 0.15f;
constexpr float kLevelUpBarSeconds = 0.05f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kGrowSeconds = 0.8f;
constexpr int kMaxRings = 9;
// Weapon levels 0 to 4, one model each, however many models a scene has set.
constexpr std::size_t kWeaponModels = 5;
// The next-weapon icon is never below icon 1 nor above icon 4.
constexpr int kFirstTargetIcon = 1;
constexpr int kLastTargetIcon = 4;
constexpr std::size_t kLabelChild = WeaponModelChild::kLabelHolder;
constexpr std::size_t kRingChild = WeaponModelChild::kRing;
constexpr std::size_t kMuzzleChild = WeaponModelChild::kMuzzle;

Main::GameData& Data() {
  return Main::Registered(Main::CORE::DATA, "game data");
}

// The result points into `list` itself, so it must not be kept past a change to that list. An
// index outside it, negative ones included, gives null and a warning, and callers skip their step.
template <class T>
const T* At(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    platform::LogWarning("Player: {} has no entry {} (it holds {}); that step is skipped", what,
                         index, list.size());
    return nullptr;
  }
  return &list[static_cast<std::size_t>(index)];
}

// Null without a warning when there is no such child; callers word their own, as they know which
// part is absent.
platform::SceneObject* ChildOf(platform::SceneObject& object, std::size_t index) {
  const platform::Transform& t = object.transform;
  return index < t.ChildCount() ? &t.Child(index).Owner() : nullptr;
}
}  // namespace

// Runs on every XP gain and every level check, so each kind of gap is logged once per controller.
// The flags are not kept per level: a second level with the same kind of gap adds no further
// warning.
std::optional<float> PlayerControllerSM::TargetXP(int level) {
  const std::vector<float>& table = Data().weaponTargetXP;
  const Main::WeaponThreshold threshold = Main::FindWeaponThreshold(table, level);
  if (threshold.gap == Main::ThresholdGap::NoEntry && !missingXpWarned_) {
    missingXpWarned_ = true;
    platform::LogWarning(
        "Player: weaponTargetXP has no threshold for level {} (it holds {}); that level cannot "
        "be left",
        level, table.size());
  }
  if (threshold.gap == Main::ThresholdGap::Unreachable && !unreachableXpWarned_) {
    unreachableXpWarned_ = true;
    platform::LogWarning(
        "Player: weaponTargetXP[{}] is {}, which no XP can reach; the weapon stays at that "
        "level with a full bar",
        level, threshold.entry);
  }
  return threshold.xp;
}

// With 30 XP toward 40 the fill is 0.75. It can pass 1 while a level-up is pending, say 70 / 40;
// TweenFillAmount keeps the shown fill within 0..1.
float PlayerControllerSM::ProgressFill() {
  const std::optional<float> target = TargetXP(playerLevel);
  return target ? currentXP / *target : 1.0f;
}

// The XP counts at once, but levels change only when the tween ends. LevelUpCheck compares the
// total it finds then, so a check that comes after another has spent the XP does nothing.
void PlayerControllerSM::AddXp(float xp) {
  if (Data().StoreCensor()) {
    return;
  }
  if (!std::isfinite(xp)) {
    platform::LogWarning("Player: an XP gain of {} is not finite; it is ignored", xp);
    return;
  }
  currentXP += xp;
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  if (platform::UiImage* bar = LivePart(imageWeaponProgressBar, "the weapon XP bar")) {
    // The callback uses `this`, so the controller is named as owner: if it is destroyed first, the
    // tween ends quietly and the callback does not run.
    platform::TweenFillAmount(
        tweens, *bar, ProgressFill(),
        {.duration = kBarSeconds, .owner = this, .onComplete = [this] { LevelUpCheck(); }});
    return;
  }
  // Without a bar the level-up still comes when the bar's tween would end (and a kill of all
  // tweens still cancels it).
  tweens.AnimateFloat(
      *this, [] { return 0.0f; }, [](float) {}, 0.0f,
      {.duration = kBarSeconds, .onComplete = [this] { LevelUpCheck(); }});
}

// Loops because one gain can cover several thresholds. With thresholds 20, 30 and 40, 70 XP passes
// the first (50 left) and the second (20 left), then stops. XP equal to a threshold passes it.
// `playerLevel` picks the threshold while `weaponLevel` decides when to stop; LevelUp raises both.
void PlayerControllerSM::LevelUpCheck() {
  while (true) {
    const std::optional<float> target = TargetXP(playerLevel);
    if (!target || currentXP < *target) {
      return;
    }
    // The last model has no next one: the weapon stays there, its bar full.
    if (weaponLevel >= LastWeaponLevel()) {
      return;
    }
    LevelUp(*target);
  }
}

int PlayerControllerSM::LastWeaponLevel() const {
  // Three models give last level 4 and seven give 6. With fewer than five models, levels without
  // one can still be reached, and LevelUp then finds no model to show.
  return static_cast<int>(std::max(weapons.size(), kWeaponModels)) - 1;
}

// `passedThreshold` belongs to the level being left. Both levels rise first, as the bar, icons,
// model and rings below are all chosen by the new ones.
void PlayerControllerSM::LevelUp(float passedThreshold) {
  playerLevel = Main::SaturatingAdd(playerLevel, 1);
  weaponLevel += 1;
  // XP beyond the threshold carries over: 50 against 40 leaves 10 toward the next level.
  currentXP = std::max(currentXP - passedThreshold, 0.0f);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  if (platform::UiImage* bar = LivePart(imageWeaponProgressBar, "the weapon XP bar")) {
    // Has no completion callback, unlike the tween in AddXp: the loop in LevelUpCheck already
    // handles further levels.
    platform::TweenFillAmount(tweens, *bar, ProgressFill(),
                              {.duration = kLevelUpBarSeconds, .owner = this});
  }
  ShowWeaponIcons();
  if (LivePart(weaponCO, "the weapon controller") != nullptr) {
    weaponModelLeaving.Invoke();
  }
  // Must read `currentWeapon` before it is pointed at the new model below. The old model is
  // switched off only once it has shrunk, so it stays visible while the next one grows.
  if (platform::SceneObject* old = currentWeapon.Get()) {
    tweens.Scale(*old, platform::Vec3(0.0f),
                 {.duration = kShrinkSeconds,
                  .ease = platform::Ease::OutQuad,
                  .owner = this,
                  .onComplete = [old] { old->SetActive(false); }});
  }
  const auto* next = At(weapons, weaponLevel, "the weapon models");
  platform::SceneObject* model =
      next != nullptr ? LivePart(*next, "the next weapon model") : nullptr;
  if (model == nullptr) {
    return;
  }
  currentWeapon = model;
  // Read before the scale is zeroed, since it is the size the model grows back to. Zeroing comes
  // before the model is switched on, so it never shows at full size first.
  const platform::Vec3 restScale = model->transform.LocalScale();
  model->transform.SetLocalScale(platform::Vec3(0.0f));
  model->SetActive(true);
  tweens.Scale(*model, restScale,
               {.duration = kGrowSeconds,
                .ease = platform::Ease::OutQuad,
                .owner = this,
                .onComplete = [this, model] {
                  // Looked up again because the weapon controller may have gone during the 0.8
                  // seconds of growing.
                  if (LivePart(weaponCO, "the weapon controller") == nullptr) {
                    return;
                  }
                  platform::SceneObject* muzzle = ChildOf(*model, kMuzzleChild);
                  if (muzzle == nullptr) {
                    platform::LogWarning(
                        "Player: weapon model '{}' has no muzzle (child {}); shots keep "
                        "leaving from the old one",
                        model->name, kMuzzleChild);
                  }
                  weaponModelReady.Invoke(muzzle);
                }});
  // Done at once rather than after the growth, so the label and rings are already right while the
  // model grows.
  AttachWeaponParts(*model);
  WeaponCirlceAnimation();
}

// An icon the list does not hold leaves the image's present sprite in place.
void PlayerControllerSM::ShowWeaponIcons() {
  const std::vector<std::string>& icons = Data().weaponsIcon;
  if (platform::UiImage* image = LivePart(imageCurrentWeapon, "the current weapon icon")) {
    if (const std::string* icon = At(icons, weaponLevel, "weaponsIcon")) {
      image->sprite = *icon;
    }
  }
  if (platform::UiImage* image = LivePart(imageTargetWeapon, "the next weapon icon")) {
    // Level 0 shows icon 1 as the next and level 3 shows icon 4; from level 4 on it stays at icon
    // 4.
    const int next =
        std::clamp(Main::SaturatingAdd(weaponLevel, 1), kFirstTargetIcon, kLastTargetIcon);
    if (const std::string* icon = At(icons, next, "weaponsIcon")) {
      image->sprite = *icon;
    }
  }
}

// The ring and the label are found independently: a missing one is logged and its reference keeps
// the previous model's part, while the other is still updated.
void PlayerControllerSM::AttachWeaponParts(platform::SceneObject& model) {
  if (platform::SceneObject* ring = ChildOf(model, kRingChild)) {
    currentWeaponCircle = ring;
  } else {
    platform::LogWarning("Player: weapon model '{}' has no ring object (child {})", model.name,
                         kRingChild);
  }
  platform::SceneObject* holder = ChildOf(model, kLabelChild);
  platform::SceneObject* labelObject = holder != nullptr ? ChildOf(*holder, 0) : nullptr;
  auto* label =
      labelObject != nullptr ? labelObject->FindComponent<platform::TextLabel>() : nullptr;
  if (label == nullptr) {
    platform::LogWarning("Player: weapon model '{}' has no power label (child {}, its child 0)",
                         model.name, kLabelChild);
    return;
  }
  weaponPower = label;
  label->text = PowerLabelText();
}

// Shows the model directly, without the tweens or the leaving and ready events of LevelUp. All
// models are hidden first, so if the level has no model, none is left on show.
void PlayerControllerSM::TurnOnWeapon() {
  if (Data().StoreCensor()) {
    return;
  }
  for (const auto& model : weapons) {
    if (platform::SceneObject* object = model.Get()) {
      object->SetActive(false);
    }
  }
  const auto* current = At(weapons, weaponLevel, "the weapon models");
  platform::SceneObject* model =
      current != nullptr ? LivePart(*current, "the current weapon model") : nullptr;
  if (model == nullptr) {
    return;
  }
  currentWeapon = model;
  model->SetActive(true);
  AttachWeaponParts(*model);
  WeaponCirlceAnimation();
}

const std::vector<platform::Ref<platform::SceneObject>>* PlayerControllerSM::RingStack() const {
  switch (weaponLevel) {
    case 0:
      return &weapon_0_CircleStack;
    case 1:
      return &weapon_1_CircleStack;
    case 2:
      return &weapon_2_CircleStack;
    case 3:
      return &weapon_3_CircleStack;
    default:
      // The default case takes both ends: 4 and above share the last stack, and only negative
      // levels reach the warning.
      if (weaponLevel > 3) {
        return &weapon_4_CircleStack;
      }
      platform::LogWarning("Player: weapon level {} has no ring stack; no rings are shown",
                           weaponLevel);
      return nullptr;
  }
}

std::string PlayerControllerSM::PowerLabelText() const {
  return platform::FormatWhole(PowerPlusOne());
}

int PlayerControllerSM::ShownRingCount() const {
  // Truncates where the label rounds: a power of 3.7 makes 4.7, which shows 4 rings under a label
  // of 5. A power of 12 makes 13, which is capped at 9.
  return std::clamp(Main::TruncateToInt(PowerPlusOne()), 0, kMaxRings);
}

void PlayerControllerSM::WeaponCirlceAnimation() {
  if (Data().StoreCensor()) {
    return;
  }
  const auto* stack = RingStack();
  if (stack == nullptr) {
    return;
  }
  const auto shown = static_cast<std::size_t>(ShownRingCount());
  if (stack->size() < shown) {
    platform::LogWarning(
        "Player: the ring stack of weapon level {} holds {} rings; {} are asked for, the rest "
        "are skipped",
        weaponLevel, stack->size(), shown);
  }
  // Stops at the shorter of the two counts: 6 rings asked of a stack of 4 switches on 4. Entries
  // whose object is gone are passed over, but still use up their place in the count.
  for (std::size_t i = 0; i < std::min(shown, stack->size()); ++i) {
    if (platform::SceneObject* ring = (*stack)[i].Get()) {
      ring->SetActive(true);
    }
  }
}

}  // namespace Korvane::PlayerController
