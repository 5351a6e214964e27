#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "combat/ShotTarget.h"
#include "level_layout/ILevelObject.h"
#include "level_layout/PrefabJsonValue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane {

class CollectableController;

// A tunnel on the track that the runner circles inside. Shots that reach it while the runner
// still runs add pieces; every capacity threshold reached switches on one more segment, so
// shooting it makes it longer. When the runner enters, the tunnel grows around it, its
// segments slide into place and their collectable groups open; each ring piece knocked off a
// group and carried to `finishGate` is one XP, and every full XP bar is one tunnel level,
// which the runner adds to its power on leaving.
//
// The designer tables bound what it does. A table that play reaches past is never read past:
// the tunnel stops levelling at the last `Data.powerLimit` entry (a level-up also needs the
// entry of the level it enters), takes no capacity step past the last entry of
// `GameData.tunnelCapacityBoost`, and a segment without its own `collectableCollor` or
// `collectablesToOpenPerSegment` entry takes the previous segment's (the first: template 0,
// all of its group). Each short table is named in one warning per tunnel.
class WideTunnel : public TunnelShotTarget, public Tools::LevelEditor::ILevelObject {
 public:
  struct PrefabData {
    // By segment, in `tunnelPiece` order: how many collectables the segment's group shows.
    std::vector<int> collectablesToOpenPerSegment;
    // Entry L: the XP at which the tunnel goes from level L to L + 1.
    std::vector<int> powerLimit;
    // By segment: "BLUE", "YELLOW", "ORANGE" or "RED" (exact); anything else repeats the
    // previous segment's colour.
    std::vector<std::string> collectableCollor;

    static constexpr auto Fields() {
      return std::tuple{
          Tools::LevelEditor::Field("collectablesToOpenPerSegment",
                                    &PrefabData::collectablesToOpenPerSegment),
          Tools::LevelEditor::Field("powerLimit", &PrefabData::powerLimit),
          Tools::LevelEditor::Field("collectableCollor", &PrefabData::collectableCollor)};
    }
  };

  // Where the pivot copies are found again at entry: the copies of `parentPivot` are named so.
  static constexpr std::string_view kPivotCopyName = "Player-ParentPivot(Clone)";
  static constexpr float kParticleThrottle = 0.75f;
  static constexpr float kParticleSeconds = 1.5f;

  int totalNumber = 0;
  int pieceCounter = 0;
  int tunnelCapacityLv = 0;
  int tunnelCapacityAmaount = 0;
  platform::Ref<platform::SceneObject> tunnelParent;  // its transform
  platform::Ref<platform::SceneObject> pivot;         // its transform
  // Collectable-group templates by colour index (each carries a CollectableController).
  std::vector<platform::TemplateRef> collectable;
  platform::Ref<platform::WorldText> pieceCount;
  platform::Ref<platform::BoxCollider> myCollider;
  // Copied into every segment; the segment's group goes under the copy's first child.
  platform::TemplateRef parentPivot;
  // Lists of transforms, held through their objects.
  std::vector<platform::Ref<platform::SceneObject>> tunnelPiece;
  std::vector<platform::Ref<platform::SceneObject>> materialTunnelPiece;
  std::vector<platform::Ref<platform::SceneObject>> itemSpawnerPivot;
  // Switched-on segments in switch-on order; the scene puts the visible ones here first.
  std::vector<platform::Ref<platform::SceneObject>> enableTunnelPiece;
  std::vector<platform::Ref<CollectableController>> collectables;
  std::vector<platform::Ref<platform::ParticleSystem>> allParticle;
  platform::TemplateRef particle;
  std::shared_ptr<platform::Material> conveyorMaterial;
  platform::Ref<platform::SceneObject> finishGate;  // its transform
  int tunnelLevel = 0;
  platform::Ref<platform::UiImage> imageWeaponProgressBar;
  platform::Ref<platform::UiImage> currentCircleImage;
  platform::Ref<platform::TextLabel> currentLevelText;
  PrefabData Data;
  float timer = 0.0f;
  float VibrationTimer = 0.0f;

  // A shot's hit while the runner runs, worth `amaount` pieces (truncated).
  void HitContanct(float amaount);
  // A shot adds its damage in pieces.
  void TakeShot(const ProjectileController& shot) override;
  // XP for the tunnel; the level-up check runs when the bar's tween ends.
  void AddXp(float xp);
  // The reshaping at the runner's entry; run once.
  void AdjustElementPosition();
  // Fits `myCollider` to the tunnel's meshes: 3 wide, their height, their depth + 0.12.
  void AdjustColliderSize();
  // A pivot copy and a collectable group in every segment (switched on or not).
  void InitializeTunnelItem();

  std::string SaveParameters() override;
  void LoadParameters(std::string_view json) override;

  void OnStart() override;
  void OnFrame() override;

 private:
  enum Table : std::uint8_t {
    kPowerLimit = 1,
    kCapacityBoost = 2,
    kMaterialPiece = 4,
    kCollectableCount = 8,
    kCollectableColor = 16,
    kCollectableTemplate = 32,
    kEnabledPiece = 64,
  };

  void CapacityStep();
  void NudgeNewestSegment();
  void EmitHitParticle();
  void LevelUpCheck();
  // Entry `level` of Data.powerLimit; none past its end.
  const int* PowerLimit(int level);
  // The fill of the XP bar for the current XP and level: full when no limit applies.
  float BarFill();
  void ShowCircleIcon();
  void ReturnParticles();
  void GrowBody();
  void SlideSegments();
  // Starts the groups under a segment that has slid into place, each 0.05 s after the last.
  void OpenGroups(platform::SceneObject& segment);
  // Entry `totalNumber` of materialTunnelPiece, or the last entry when it has none there.
  platform::SceneObject* ExitPiece();
  // Names `table` in a warning, once per tunnel.
  void WarnShort(Table table, std::string_view what);

  std::uint8_t warned_ = 0;
  // Shared by every segment's groups at entry.
  float stagger_ = 0.0f;
  bool checking_ = false;
};

}  // namespace Korvane
