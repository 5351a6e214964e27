/*
 * Grows a tunnel out of projectile hits, levels it with XP, and finally rebuilds it into its
 * finished form. OnStart fills the segments with collectable groups; each hit then goes through
 * HitContanct, which counts it, may show a segment, nudges the newest one and emits a spark. AddXp
 * feeds the player's XP and leads to LevelUpCheck, through the bar's tween if there is a bar.
 * AdjustElementPosition works on what the hits left behind: `enableTunnelPiece` says which
 * segments slide, `totalNumber` where the exit lies, and `collectables` which way each group
 * swings.
 */
#include "level_objects/WideTunnel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <utility>

#include "combat/ProjectileController.h"
#include "foundation/CORE.h"
#include "foundation/TransformPlus.h"
#include "level_layout/PrefabJson.h"
#include "level_objects/CollectableController.h"
#include "main/GameData.h"
#include "main/RequiredService.h"
#include "main/SaturatingInt.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/PooledInstance.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/UiTweens.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

using platform::SceneObject;
using platform::Vec3;
using PlayerController::PlayerControllerSM;

// Colour names by collectable template index.
constexpr std::array<std::string_view, 4> kColourNames{"BLUE", "YELLOW", "ORANGE", "RED"};

// Range of the local z reach drawn at random for a nudge; the time is for one leg of the trip.
constexpr float kNudgeMin = 1.25f;
constexpr float kNudgeMax = 1.5f;
constexpr float kNudgeSeconds = 0.25f;
constexpr Vec3 kParticlePlace{0.0f, 0.0f, -0.4952365f};

constexpr float kColliderWidth = 3.0f;
constexpr float kColliderExtraDepth = 0.12f;

constexpr float kBarSeconds = 0.15f;

// The constants from here down to the exit pivot's place belong to AdjustElementPosition and the
// steps it starts.
constexpr float kEntryRise = 0.83f;
constexpr Vec3 kGrownScale{5.0f};
constexpr float kGrowSeconds = 1.0f;
constexpr Vec3 kGrownPlace{0.0f, 0.0f, 2.0f};
constexpr Vec3 kSegmentPlace{0.0f, 0.0f, 0.754f};
constexpr float kSegmentSeconds = 0.5f;
constexpr float kSwingDegrees = 45.0f;
// Extra wait each collectable group gets over the one opened before it.
constexpr float kOpenStagger = 0.05f;
constexpr Vec3 kGatePlace{0.0f, -0.159f, 0.0f};
constexpr float kGateSeconds = 0.15f;
constexpr Vec3 kExitPivotPlace{0.0f, 0.0f, -0.35f};

int CountOf(std::size_t size) {
  return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

// Clamps before adding, so a huge value set by the scene cannot overflow.
int StepWithin(int value, int high) {
  return std::clamp(std::clamp(value, 0, high) + 1, 0, high);
}

// An empty reference yields null, which never equals the object's address, so cleared entries
// cannot match.
bool Holds(const std::vector<platform::Ref<SceneObject>>& list, const SceneObject& object) {
  return std::any_of(list.begin(), list.end(),
                     [&object](const auto& entry) { return entry.Get() == &object; });
}

// Fetched anew on each use and possibly null; callers must check it.
Main::GameData* SceneData() {
  return Main::CORE::DATA.Get();
}

}  // namespace

std::string WideTunnel::SaveParameters() {
  return Tools::LevelEditor::SavePrefabJson(Data);
}

void WideTunnel::LoadParameters(std::string_view json) {
  Tools::LevelEditor::LoadPrefabJson(Data, json, Owner().name);
}

void WideTunnel::OnStart() {
  // Comes before the pool is looked up, as it also sets the spark throttle that EmitHitParticle
  // compares with.
  InitializeTunnelItem();
  // Sparks for a stream of hits, made with the level rather than in its middle: one at most
  // every kParticleThrottle seconds, each out for kParticleSeconds.
  platform::ObjectPool* pool = GetWorld().FindService<platform::ObjectPool>();
  if (pool != nullptr && particle) {
    pool->WarmUp(particle, static_cast<int>(kParticleSeconds / kParticleThrottle) + 1);
  }
}

void WideTunnel::OnFrame() {
  // Time since the last spark was let through; EmitHitParticle sets it back to 0.
  timer += GetWorld().Time().frameTime;
}

void WideTunnel::InitializeTunnelItem() {
  // Set ahead of the early return below, so that hits are throttled even on a tunnel without a
  // pivot template.
  VibrationTimer = kParticleThrottle;
  platform::World& world = GetWorld();
  if (!parentPivot) {
    world.Log().Warning("Wide tunnel '{}' has no pivot template; its segments hold no collectables",
                        Owner().name);
    return;
  }
  // Empty entries get no pivot, so the index used below counts the segments that exist. With entry
  // 1 of `tunnelPiece` empty, the segment at entry 2 reads element 1 of the designer's lists.
  for (const auto& entry : tunnelPiece) {
    if (SceneObject* segment = entry.Get()) {
      itemSpawnerPivot.emplace_back(world.Copy(*parentPivot, segment));
    }
  }
  // Declared outside the loop because a segment with no entry, or with an unknown colour name,
  // takes the colour of the segment before it. The list {"RED", "PINK"} gives two red segments;
  // before any known name the colour is index 0, BLUE.
  std::size_t colour = 0;
  // Carried over in the same way: with counts {3, 5}, a third segment also gets 5. A negative
  // count, whether this start value or a listed one, stands for the whole group.
  int open = -1;  // the first segment without an entry opens its whole group
  for (std::size_t i = 0; i < itemSpawnerPivot.size(); ++i) {
    if (i < Data.collectableCollor.size()) {
      const auto named =
          std::find(kColourNames.begin(), kColourNames.end(), Data.collectableCollor[i]);
      if (named != kColourNames.end()) {
        colour = static_cast<std::size_t>(named - kColourNames.begin());
      }
    } else {
      WarnShort(kCollectableColor, "Data.collectableCollor has fewer entries than segments");
    }
    if (i < Data.collectablesToOpenPerSegment.size()) {
      open = Data.collectablesToOpenPerSegment[i];
    } else {
      WarnShort(kCollectableCount,
                "Data.collectablesToOpenPerSegment has fewer entries than segments");
    }
    if (colour >= collectable.size() || !collectable[colour]) {
      WarnShort(kCollectableTemplate, "it has no collectable template for a segment's colour");
      continue;
    }
    SceneObject& pivotCopy = *itemSpawnerPivot[i].Get();
    // Collectables hang from the pivot's first child where it has one, otherwise from the pivot
    // itself.
    SceneObject* anchor =
        pivotCopy.transform.ChildCount() > 0 ? &pivotCopy.transform.Child(0).Owner() : &pivotCopy;
    SceneObject& copy = world.Copy(*collectable[colour], anchor);
    copy.transform.SetLocalPosition(Vec3(0.0f));
    // Inactive objects are searched too, since a group may sit under a segment that is still
    // hidden.
    auto* group =
        copy.FindComponentInDescendants<CollectableController>(platform::Search::IncludeInactive);
    if (group == nullptr) {
      world.Log().Warning("Collectable template '{}' has no collectable group",
                          collectable[colour]->Name());
      continue;
    }
    // The position in this list later decides the side a group swings to. Segments skipped above
    // take no position, so the list can be shorter than the pivots'.
    collectables.emplace_back(group);
    group->maxOpenLimit = open < 0 ? CountOf(group->collectables.size()) : open;
  }
}

// Only the whole part of a hit counts: 2.9 adds 2. `pieceCounter` is the running total shown to
// the player, while `tunnelCapacityAmaount` starts over at each new segment. Both additions
// saturate, so heavy fire cannot wrap them.
void WideTunnel::HitContanct(float amaount) {
  const int n = Main::TruncateToInt(amaount);
  pieceCounter = Main::SaturatingAdd(pieceCounter, n);
  tunnelCapacityAmaount = Main::SaturatingAdd(tunnelCapacityAmaount, n);
  if (platform::WorldText* count = pieceCount.Get()) {
    count->text = std::to_string(pieceCounter);
  }
  // Has to run before the nudge, so that a segment shown by this very hit is the one that moves.
  CapacityStep();
  NudgeNewestSegment();
  EmitHitParticle();
}

void WideTunnel::CapacityStep() {
  const int pieces = CountOf(tunnelPiece.size());
  const Main::GameData* data = SceneData();
  if (data == nullptr) {
    GetWorld().Log().Warning("Wide tunnel '{}': no game data, so no capacity thresholds",
                             Owner().name);
    return;
  }
  const std::vector<int>& thresholds = data->tunnelCapacityBoost;
  // The thresholds come from the game data and their number need not match the segment count, so
  // the level is checked against the table before it is used as an index.
  if (tunnelCapacityLv < 0 || tunnelCapacityLv >= CountOf(thresholds.size())) {
    // Once every segment is on, a missing threshold changes nothing.
    if (totalNumber < pieces) {
      WarnShort(kCapacityBoost, "GameData.tunnelCapacityBoost has no threshold for its level");
    }
    return;
  }
  if (tunnelCapacityAmaount < thresholds[static_cast<std::size_t>(tunnelCapacityLv)]) {
    return;
  }
  tunnelCapacityLv = StepWithin(tunnelCapacityLv, pieces);
  // One hit gives at most one step, and the surplus is dropped. With a threshold of 10 and 8
  // collected, a hit of 5 makes 13, shows one segment and leaves 0, not 3.
  tunnelCapacityAmaount = 0;
  totalNumber = StepWithin(totalNumber, pieces);
  // Goes through all segments up to the new count, which also picks up any that were not listed
  // yet. The Holds test keeps each segment in the list once, and new ones go to the end, where
  // NudgeNewestSegment looks.
  for (int i = 0; i < totalNumber; ++i) {
    SceneObject* segment = tunnelPiece[static_cast<std::size_t>(i)].Get();
    if (segment != nullptr && !Holds(enableTunnelPiece, *segment)) {
      enableTunnelPiece.emplace_back(segment);
      segment->SetActive(true);
    }
  }
}

void WideTunnel::NudgeNewestSegment() {
  if (enableTunnelPiece.empty()) {
    WarnShort(kEnabledPiece, "enableTunnelPiece is empty, so hits nudge no segment");
    return;
  }
  SceneObject* segment = enableTunnelPiece.back().Get();
  if (segment == nullptr) {
    return;
  }
  platform::World& world = GetWorld();
  platform::TweenEngine& tweens = platform::TweenEngine::Of(world);
  // The running nudge is stopped and the segment put back at its origin first. Otherwise a hit in
  // mid-nudge would start from wherever the segment was, and its return leg would end there.
  tweens.KillTweensOf(*segment, platform::KillMode::Stop);
  segment->transform.SetLocalPosition(Vec3(0.0f));
  const float reach = Main::RequiredService<platform::RandomSource>(world, "random numbers")
                          .Range(kNudgeMin, kNudgeMax);
  // Two loops played back and forth make one trip out and one back, so the segment ends at local
  // zero.
  tweens.MoveLocal(*segment, {0.0f, 0.0f, reach},
                   {.duration = kNudgeSeconds,
                    .ease = platform::Ease::InQuad,
                    .loops = 2,
                    .loopMode = platform::LoopMode::BackAndForth});
}

void WideTunnel::EmitHitParticle() {
  if (timer < VibrationTimer) {
    return;
  }
  // Reset before the template check, so the throttle runs the same with or without a spark to
  // show.
  timer = 0.0f;
  if (!particle) {
    return;
  }
  auto& pool = Main::RequiredService<platform::ObjectPool>(GetWorld(), "object pool");
  SceneObject& spark = pool.Spawn(particle, &Owner());
  spark.transform.SetLocalPosition(kParticlePlace);
  if (auto* system = spark.FindComponentInDescendants<platform::ParticleSystem>()) {
    system->Play();
    // Remembered so that ReturnParticles can hand sparks back early; the delayed return below does
    // not remove the entry.
    allParticle.emplace_back(system);
  }
  pool.Return(spark, kParticleSeconds);
}

void WideTunnel::AddXp(float xp) {
  PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    GetWorld().Log().Warning("Wide tunnel '{}': no player to give XP to", Owner().name);
    return;
  }
  // The XP is kept on the player, so BarFill and LevelUpCheck read it from there. LevelUpCheck
  // calls this with 0 just to refresh the bar.
  player->wideTunnelXp += xp;
  platform::UiImage* bar = imageWeaponProgressBar.Get();
  if (bar == nullptr) {
    // Without a bar to wait for, the check runs now; one already running goes on by itself.
    if (!checking_) {
      LevelUpCheck();
    }
    return;
  }
  // The level check waits for the bar to finish filling. A level-up calls AddXp again, which
  // starts a further fill and, after it, a further check.
  platform::TweenFillAmount(
      platform::TweenEngine::Of(GetWorld()), *bar, BarFill(),
      {.duration = kBarSeconds, .owner = this, .onComplete = [this] { LevelUpCheck(); }});
}

void WideTunnel::LevelUpCheck() {
  PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return;
  }
  // Keeps AddXp(0) in the loop from entering this method again when there is no bar. The loop
  // repeats the test itself, so nothing is lost by it.
  checking_ = true;
  while (true) {
    const int* limit = PowerLimit(tunnelLevel);
    // Written as a negated >= so that an XP value that is not a number ends the loop too.
    if (limit == nullptr || !(player->wideTunnelXp >= static_cast<float>(*limit))) {
      break;
    }
    // The XP left over is measured against the limit of the level entered, so that level
    // needs an entry too.
    const int* entered = PowerLimit(tunnelLevel + 1);
    if (entered == nullptr) {
      WarnShort(kPowerLimit, "Data.powerLimit ends here; the tunnel levels no further");
      break;
    }
    // Rises on every pass that goes on, so the loop ends at the latest when the table does, even
    // if its limits are 0.
    tunnelLevel += 1;
    player->playerTunnelLevel += 1.0f;
    if (platform::TextLabel* text = currentLevelText.Get()) {
      text->text = "+" + std::to_string(tunnelLevel);
    }
    // With limits {10, 20} and 35 XP at level 0, the tunnel enters level 1 with 35 - 20 = 15 left.
    // With 12 XP the difference would be -8, so it is held at 0.
    player->wideTunnelXp = std::max(0.0f, player->wideTunnelXp - static_cast<float>(*entered));
    AddXp(0.0f);
    ShowCircleIcon();
  }
  checking_ = false;
}

// Returns null outside the table. The pointer leads into `Data.powerLimit` and must not be kept
// across a change to that list.
const int* WideTunnel::PowerLimit(int level) {
  if (level < 0 || level >= CountOf(Data.powerLimit.size())) {
    return nullptr;
  }
  return &Data.powerLimit[static_cast<std::size_t>(level)];
}

float WideTunnel::BarFill() {
  const PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  const int* limit = PowerLimit(tunnelLevel);
  // A full bar stands in when there is nothing to measure against; the test for 0 and below also
  // keeps the division valid.
  if (player == nullptr || limit == nullptr || *limit <= 0) {
    return 1.0f;
  }
  // Not capped: 15 XP against a limit of 10 gives 1.5.
  return player->wideTunnelXp / static_cast<float>(*limit);
}

void WideTunnel::ShowCircleIcon() {
  platform::UiImage* image = currentCircleImage.Get();
  const Main::GameData* data = SceneData();
  const PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  // The empty list must be ruled out here, because the clamp below would otherwise get an upper
  // bound of -1 under its lower bound of 0.
  if (image == nullptr || data == nullptr || player == nullptr || data->cirlceIcon.empty()) {
    return;
  }
  const int last = CountOf(data->cirlceIcon.size()) - 1;
  // Levels past the end keep the last icon: level 7 with four icons shows index 3.
  const int k = std::clamp(Main::TruncateToInt(player->playerTunnelLevel), 0, last);
  image->sprite = data->cirlceIcon[static_cast<std::size_t>(k)];
}

void WideTunnel::AdjustColliderSize() {
  platform::BoxCollider* collider = myCollider.Get();
  if (collider == nullptr) {
    GetWorld().Log().Warning("Wide tunnel '{}' has no collider to fit", Owner().name);
    return;
  }
  const platform::Bounds bounds =
      Extentions::TransformPlus::GetBounds<platform::MeshRenderer>(Owner());
  const Vec3 center = Owner().transform.PointToLocal(bounds.center);
  // Only height and depth follow the meshes. The sideways centre stays at 0 and the width is
  // fixed, so a lopsided mesh does not shift the collider across the track.
  collider->SetCenter({0.0f, center.y, center.z});
  collider->SetSize({kColliderWidth, bounds.size.y, bounds.size.z + kColliderExtraDepth});
}

void WideTunnel::AdjustElementPosition() {
  ShowCircleIcon();
  if (platform::WorldText* count = pieceCount.Get()) {
    count->SetEnabled(false);
  }
  AdjustColliderSize();
  ReturnParticles();
  platform::Transform& transform = Owner().transform;
  transform.SetPosition(transform.Position() + platform::kUp * kEntryRise);
  GrowBody();
  // Depends on `totalNumber`, so it reflects the length reached by hits. Either this or the gate
  // may be null, and each later use checks for that.
  SceneObject* exit = ExitPiece();
  SceneObject* gate = finishGate.Get();
  if (gate != nullptr && exit != nullptr) {
    gate->transform.SetParent(&exit->transform, true);
  }
  for (const auto& entry : materialTunnelPiece) {
    SceneObject* piece = entry.Get();
    auto* renderer = piece != nullptr ? piece->FindComponent<platform::MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
      continue;
    }
    // A renderer with fewer slots is given a second one (and a first, if it had none).
    if (renderer->MaterialCount() > 1) {
      // Slot 0 keeps its material; only the second slot gets the conveyor.
      renderer->SetSharedMaterial(1, conveyorMaterial);
    } else {
      std::shared_ptr<platform::Material> first =
          renderer->MaterialCount() == 1 ? renderer->SharedMaterial(0) : nullptr;
      renderer->SetSharedMaterials({std::move(first), conveyorMaterial});
    }
  }
  SlideSegments();
  // Measured once here, while the growing and sliding tweens have only been started, and used for
  // the gate's target scale. A size of 2 by 1 by 4 gives 6 by 3 by 4.
  const Vec3 size = Extentions::TransformPlus::GetBounds<platform::MeshRenderer>(Owner()).size;
  if (gate != nullptr) {
    gate->SetActive(true);
    gate->transform.SetLocalPosition(kGatePlace);
    platform::TweenEngine::Of(GetWorld())
        .Scale(*gate, {size.x * 3.0f, size.y * 3.0f, size.z}, {.duration = kGateSeconds});
  }
  if (exit != nullptr) {
    exit->VisitHierarchy(platform::Search::ActiveOnly, [](SceneObject& object) {
      if (object.name == kPivotCopyName) {
        object.transform.SetLocalPosition(kExitPivotPlace);
      }
    });
  }
}

void WideTunnel::ReturnParticles() {
  auto* pool = GetWorld().FindService<platform::ObjectPool>();
  for (const auto& entry : allParticle) {
    platform::ParticleSystem* system = entry.Get();
    if (pool == nullptr || system == nullptr) {
      continue;
    }
    // The listed system may sit on a child of the spawned copy, so the pooled root is looked for
    // upwards from it.
    auto* instance = system->Owner().FindComponentInAncestors<platform::PooledInstance>();
    // A copy spawned again by a later hit is listed twice; it goes back once.
    if (instance != nullptr && instance->IsOut()) {
      pool->Return(instance->Owner());
    }
  }
  allParticle.clear();
}

void WideTunnel::GrowBody() {
  SceneObject* body = tunnelParent.Get();
  if (body == nullptr) {
    GetWorld().Log().Warning("Wide tunnel '{}' has no body to grow", Owner().name);
    return;
  }
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  // The callback runs on later frames, when the body may be gone, so it holds a reference and
  // checks it instead of keeping the raw pointer.
  platform::Ref<SceneObject> grown(body);
  tweens.Scale(*body, kGrownScale,
               {.duration = kGrowSeconds,
                .ease = platform::Ease::OutExpo,
                .owner = this,
                .onUpdate = [this, grown] {
                  if (SceneObject* target = grown.Get()) {
                    platform::TweenEngine::Of(GetWorld())
                        .MoveLocal(*target, kGrownPlace, {.duration = kGrowSeconds});
                  }
                  // Refitted at every update so that the collider keeps up with the growing
                  // meshes.
                  AdjustColliderSize();
                }});
}

void WideTunnel::SlideSegments() {
  // Starts the opening delays from 0. It is a member because the completions that add to it run
  // after this method has returned.
  stagger_ = 0.0f;
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  for (const auto& entry : enableTunnelPiece) {
    SceneObject* segment = entry.Get();
    if (segment == nullptr) {
      continue;
    }
    // Ends a nudge still under way, which would otherwise pull the segment against the slide.
    tweens.KillTweensOf(*segment, platform::KillMode::Stop);
    platform::Ref<SceneObject> slid(segment);
    tweens.MoveLocal(*segment, kSegmentPlace,
                     {.duration = kSegmentSeconds, .owner = this, .onComplete = [this, slid] {
                        // Each finished slide moves meshes, so the collider is fitted again before
                        // the groups open.
                        AdjustColliderSize();
                        if (SceneObject* target = slid.Get()) {
                          OpenGroups(*target);
                        }
                      }});
  }
}

void WideTunnel::OpenGroups(SceneObject& segment) {
  for (CollectableController* group :
       segment.FindComponentsInDescendants<CollectableController>()) {
    const auto listed = std::find_if(collectables.begin(), collectables.end(),
                                     [group](const auto& entry) { return entry.Get() == group; });
    // Groups alternate sides by their place in `collectables`: positions 0 and 2 swing by 45
    // degrees, 1 and 3 by -45. A group not in the list swings by -45.
    const bool even = listed != collectables.end() && (listed - collectables.begin()) % 2 == 0;
    group->rotationAmaount = even ? kSwingDegrees : -kSwingDegrees;
    group->waitTime = stagger_;
    group->StartRoutine(group->FixPosition());
    // Runs on across segments, so the groups open one after another with waits of 0, 0.05, 0.10
    // and so on.
    stagger_ += kOpenStagger;
  }
}

SceneObject* WideTunnel::ExitPiece() {
  if (materialTunnelPiece.empty()) {
    WarnShort(kMaterialPiece, "materialTunnelPiece is empty; the finish gate stays where it is");
    return nullptr;
  }
  // The index is the number of shown segments, which is the entry just after them: with 3 shown it
  // is entry 3, the fourth. With as many shown as there are entries, the last one is used.
  const std::size_t wanted = static_cast<std::size_t>(std::max(totalNumber, 0));
  if (wanted >= materialTunnelPiece.size()) {
    WarnShort(kMaterialPiece,
              "materialTunnelPiece has no entry for its length; the last entry ends it");
    return materialTunnelPiece.back().Get();
  }
  return materialTunnelPiece[wanted].Get();
}

// Gives one warning per table, as these checks can run on every hit. `warned_` holds a bit for
// each table, so two messages under the same table share it and only the first appears.
void WideTunnel::WarnShort(Table table, std::string_view what) {
  if ((warned_ & table) != 0) {
    return;
  }
  warned_ |= table;
  GetWorld().Log().Warning("Wide tunnel '{}': {}", Owner().name, what);
}

void WideTunnel::TakeShot(const ProjectileController& shot) {
  HitContanct(shot.HitDamage());
}

}  // namespace Korvane
