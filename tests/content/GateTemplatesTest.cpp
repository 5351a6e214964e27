/*
 * Places the registered gate through the level editor's own loading path and checks what its
 * record makes of it, then shoots at it or walks the runner through it. GateLayout does the shared
 * set-up: layers, registration, the combat scene and a layout of one entry, loaded under a Level
 * object. The tests then act through Shoot and RunThrough and read the gate's labels, colours and
 * planks. Each test builds its own scene, so hits and fallen planks do not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "combat/StackElement.h"
#include "content/Gates.h"
#include "content/Layers.h"
#include "foundation/CORE.h"
#include "level_layout/LevelData.h"
#include "level_layout/LevelEditor.h"
#include "level_objects/MultiplierGate.h"
#include "main/GameData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScreenRect.h"
#include "tests/combat/CombatScene.h"

namespace Korvane {
namespace {

using Gameplay::Gate::MultiplierGate;
using platform::SceneObject;
using platform::Vec3;
using testing::CombatScene;

constexpr float kGateZ = 10.0f;

// The combat scene with the registered gate placed by a one-piece layout 10 units ahead, on
// the game's layers: burst capsules and fallen planks meet nothing.
struct GateLayout : CombatScene {
  MultiplierGate* gate = nullptr;
  SceneObject* piece = nullptr;

  explicit GateLayout(const std::string& parameters) {
    auto& physics = *world.FindService<platform::PhysicsWorld>();
    // Meeting is set for one pair of layers at a time, so the loop pairs the exploded layer with
    // each layer in turn, itself included.
    for (int layer = 0; layer < platform::kLayerCount; ++layer) {
      physics.SetLayersMeet(Content::kExplodedLayer, layer, false);
    }
    // A shot must not be spent on the runner before it reaches the gate.
    physics.SetLayersMeet(Content::kProjectileLayer, Content::kPlayerLayer, false);
    Content::RegisterGates(world.Resources());
    Build();
    Main::CORE::DATA->weaponTargetXP = {3.0f, 5.0f, 8.0f, 12.0f, 16.0f};
    auto layout = std::make_shared<Tools::LevelEditor::LevelData>();
    Tools::LevelEditor::LevelObject entry;
    // The lookup by path relies on RegisterGates having run above.
    entry.Object = world.Resources().Find<platform::Template>(Content::kMultiplierGatePath);
    entry.ParametersJSON = parameters;
    entry.RootTransfrom.LocalPosition = {0.0f, 0.0f, kGateZ};
    layout->levelObjects.push_back(entry);
    SceneObject& level = world.CreateObject("Level");
    auto& loader = world.CreateObject("Loader").AddComponent<Tools::LevelEditor::LevelEditor>();
    loader.levelParent = level;
    loader.LevelData(layout);
    loader.LoadData();
    // The layout has a single entry, so the level's first child is the placed piece. The gate
    // component may sit deeper inside it, hence the search through descendants.
    piece = &level.transform.Child(0).Owner();
    gate = piece->FindComponentInDescendants<MultiplierGate>();
    // The placed gate gets one frame before a test reads it.
    world.Step();
  }

  // A plain shot from 10 units before the gate, flown until it has had time to arrive.
  void Shoot(int shots = 1) {
    for (int i = 0; i < shots; ++i) {
      Fire(templates.projectile, {0.0f, 1.2f, 0.0f});
      // The wait comes inside the loop, so each shot has had its time before the next one leaves
      // and hits are counted one by one.
      world.StepSeconds(0.8f);
    }
  }

  // The runner as the player template makes it walks through the gate.
  void RunThrough() {
    SceneObject& runner = player->Owner();
    runner.tag = "Player";
    runner.SetLayer(Content::kPlayerLayer);
    // The trigger lets the runner overlap the gate without being pushed back, and the kinematic
    // body leaves its movement to the steps below.
    runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
        .center = {0.0f, 1.0f, 0.0f}, .size = {1.0f, 2.0f, 1.0f}, .trigger = true});
    runner.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    // 160 frames of 0.1 units make 16 units, enough to get from the start past a gate at z 10.
    // Small steps keep the runner from jumping over the gate between two frames.
    for (int frame = 0; frame < 160; ++frame) {
      runner.transform.TranslateWorld({0.0f, 0.0f, 0.1f});
      world.Step();
    }
  }
};

struct KindCase {
  std::string name;
  std::string parameters;
  std::string kind;
  std::string value;
  bool weapon;
};

class GateFromLayout : public ::testing::TestWithParam<KindCase> {};

TEST_P(GateFromLayout, ShowsTheKindItsRecordNames) {
  const KindCase& c = GetParam();
  GateLayout scene(c.parameters);
  ASSERT_NE(scene.gate, nullptr);
  EXPECT_EQ(scene.piece->name, "MultiplierGate");
  EXPECT_EQ(scene.gate->T_Power->text, c.kind);
  EXPECT_EQ(scene.gate->T_Level->text, c.value);
  EXPECT_EQ(scene.gate->outline->Owner().Parent()->IsActiveSelf(), !c.weapon);
  EXPECT_EQ(scene.gate->weaponGroup->IsActiveSelf(), c.weapon);
  EXPECT_EQ(scene.gate->weaponCanvas->IsActiveSelf(), c.weapon);
  // The label is checked in the hierarchy, since it can be hidden by a parent while its own switch
  // stays on.
  EXPECT_EQ(scene.gate->T_Level->Owner().IsActiveInHierarchy(), !c.weapon)
      << "a weapon gate's value only counts hits; its level shows in its place";
  EXPECT_EQ(scene.gate->currentLevelText->text, "1 XP");
  EXPECT_FALSE(scene.gate->woodenParent->IsActiveSelf());
  EXPECT_EQ(scene.gate->gateImage->color, scene.gate->colorGreen);
}

// Empty parameters leave the template's own settings in place, which is why the first case reads
// "+5" without naming a value.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GateFromLayout,
    ::testing::Values(KindCase{"TheTemplateIsFireRatePlusFive", "", "FIRERATE", "+5", false},
                      KindCase{"Range", R"({"Type": 1, "Range": 20})", "RANGE", "+20", false},
                      KindCase{"Weapon", R"({"Type": 2})", "WEAPONGATE", "0", true}),
    [](const auto& test) { return test.param.name; });

// The value's rectangle and a plank's shapes, seen from the runner (x and y only).
bool Overlap(const std::array<Vec3, 4>& corners, const platform::Bounds& shape) {
  // The smallest and largest x and y are gathered from all four corners, so the order in which the
  // corners come does not matter.
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const Vec3& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  const Vec3 low = shape.Min();
  const Vec3 high = shape.Max();
  // The comparisons are strict, so shapes that merely touch along an edge do not overlap. Depth is
  // ignored: a plank in front of the value would cover it at whatever distance.
  return low.x < right && high.x > left && low.y < top && high.y > bottom;
}

TEST(GateTemplates, AWoodenGatesPlanksAndPadlockLeaveItsValueInView) {
  GateLayout scene(R"({"RequiredHitCount": 5, "IsWoodenLocked": true})");
  const auto corners =
      scene.gate->T_Level->Owner().FindComponent<platform::ScreenRect>()->WorldCorners();
  // A rectangle collapsed to almost nothing could miss the planks by luck, so its width is checked
  // before the overlaps are.
  ASSERT_GT(corners[2].x - corners[0].x, 1.0f) << "the value is laid out across the panel";
  ASSERT_EQ(scene.gate->woodens.size(), 5u);
  for (const auto& plank : scene.gate->woodens) {
    // Each mesh is tested by itself, since one box around a whole plank and its parts could also
    // take in the empty space between them.
    for (const auto* shape : plank->FindComponentsInDescendants<platform::MeshRenderer>()) {
      EXPECT_FALSE(Overlap(corners, shape->WorldBounds()))
          << plank->name << " " << shape->Owner().name;
    }
  }
}

TEST(GateTemplates, AFiredProjectileChargesTheGateFromTenUnits) {
  GateLayout scene("");
  scene.Shoot();
  // The template starts at 5 and one hit adds 1.
  EXPECT_EQ(scene.gate->T_Level->text, "+6");
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 0) << "back in its pool";
}

TEST(GateTemplates, TheRunnerPassingTakesTheValueAndTheGateSinks) {
  GateLayout scene(R"({"Type": 1, "Range": 50})");
  scene.player->fireRange = 1.0f;
  scene.RunThrough();
  // A value of 50 takes the range from 1.0 to 1.5. From 1.0, adding a half and raising by 50
  // percent come out the same, so this does not tell the two apart.
  EXPECT_FLOAT_EQ(scene.player->fireRange, 1.5f);
  EXPECT_EQ(scene.Played(CombatScene::kRigid), 1);
  EXPECT_FALSE(scene.gate->Owner().IsActiveSelf());
}

TEST(GateTemplates, AWoodenGateLosesAPlankAHitAndOpensGreen) {
  GateLayout scene(R"({"RequiredHitCount": 5, "IsWoodenLocked": true})");
  EXPECT_TRUE(scene.gate->woodenParent->IsActiveSelf());
  EXPECT_EQ(scene.gate->woodens.size(), 5u);
  EXPECT_EQ(scene.gate->gateImage->color, scene.gate->outlineFullGray);
  scene.Shoot(2);
  int fallen = 0;
  for (const auto& plank : scene.gate->woodens) {
    // A plank still in place has a kinematic body; one that has been shot off is handed to
    // physics, so the bodies that are no longer kinematic are counted.
    fallen += plank->FindComponent<platform::RigidBody>()->IsKinematic() ? 0 : 1;
    EXPECT_EQ(plank->Layer(), Content::kExplodedLayer) << "a falling plank meets nothing";
  }
  EXPECT_EQ(fallen, 2);
  // Two hits and three more reach the required five.
  scene.Shoot(3);
  EXPECT_TRUE(scene.gate->IsUnlocked);
  EXPECT_EQ(scene.gate->gateImage->color, scene.gate->colorGreen);
  // The hits that opened the lock did not charge the gate: the value is still the template's 5,
  // not 10.
  EXPECT_EQ(scene.gate->T_Level->text, "+5");
}

TEST(GateTemplates, AWeaponGateThrowsItsColouredRingPerHit) {
  GateLayout scene(R"({"Type": 2})");
  scene.Fire(scene.templates.projectile, {0.0f, 1.2f, 0.0f});
  scene.world.StepSeconds(0.7f);
  const auto rings = scene.world.FindComponentsInScene<StackElement>();
  ASSERT_EQ(rings.size(), 1u);
  const StackElement& ring = *rings.front();
  EXPECT_EQ(ring.colors.size(), 4u);
  EXPECT_TRUE(ring.mesh.IsAlive());
  EXPECT_TRUE(ring.trail.IsAlive());
  // With no parent the ring moves on its own, and stays out when the gate it came from sinks and
  // is switched off.
  EXPECT_EQ(ring.Owner().Parent(), nullptr);
}

}  // namespace
}  // namespace Korvane
