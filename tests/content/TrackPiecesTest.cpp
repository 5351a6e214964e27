/*
 * Copies registered track pieces into a test world and checks what a runner or a projectile meets
 * there, and how pieces take their settings from a layout. PieceScene sets up the systems and,
 * when given a name, one piece at the origin. Its RunThrough pushes a trigger through that piece
 * and returns the ContactLog, which the tests then compare with the rule for the piece. The
 * remaining tests work on the pieces' own components: child placement, pillar columns, speed zones
 * and the narrow tunnel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/TrackPieces.h"
#include "level_layout/LevelDataFile.h"
#include "level_layout/LevelEditor.h"
#include "level_objects/Money.h"
#include "level_objects/NarrowTunnel.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/ObstacleHit.h"
#include "level_objects/PillarGenerator.h"
#include "level_objects/SpeedModifier.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {
namespace {

using platform::Collider;
using platform::SceneObject;
using platform::Vec3;

// Remembers the colliders its object's trigger met and left.
class ContactLog : public platform::Component {
 public:
  // Contacts are kept in the order they came, so front() is the first collider met. A collider met
  // again after it was left is listed again.
  std::vector<platform::Ref<Collider>> began;
  std::vector<platform::Ref<Collider>> ended;

  void OnTriggerBegin(Collider& other) override { began.emplace_back(other); }
  void OnTriggerEnd(Collider& other) override { ended.emplace_back(other); }
};

// The game's systems and the registered pieces, one piece copied at the origin.
struct PieceScene {
  platform::testing::TestWorld world;
  // Null after the default constructor, and also when the name given to the other constructor is
  // not registered.
  SceneObject* piece = nullptr;

  PieceScene() {
    world.AddSystem<platform::PhysicsWorld>();
    world.AddSystem<platform::TweenEngine>();
    Content::RegisterTrackPieces(world.Resources());
  }
  explicit PieceScene(const std::string& name) : PieceScene() {
    auto found = world.Resources().Find<platform::Template>("LevelPieces/" + name);
    if (found == nullptr) {
      // gtest's ASSERT macros cannot be used in a constructor, so an unknown name is recorded as a
      // failure and the constructor returns with piece still null.
      ADD_FAILURE() << "no piece " << name;
      return;
    }
    piece = &world.Copy(*found);
    // One frame passes before the test goes on, so it sees the piece as it is in a running world,
    // not just copied.
    world.Step();
  }

  // A runner-sized kinematic trigger on the player's layer, walked through the piece along z.
  ContactLog& RunThrough(float x = 0.0f) {
    // The returned log belongs to the runner inside this scene's world, so it must not be used
    // after the PieceScene is gone.
    SceneObject& runner = world.CreateObject("Runner");
    runner.SetLayer(Content::kPlayerLayer);
    runner.transform.SetPosition({x, 0.0f, -6.0f});
    runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
        .center = {0.0f, 1.0f, 0.0f}, .size = {1.0f, 2.0f, 1.0f}, .trigger = true});
    runner.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    auto& log = runner.AddComponent<ContactLog>();
    // 240 frames of 0.05 carry the runner from z -6 to z 6. With its box 1 deep, it sweeps z -6.5
    // to 6.5, so a collider outside that stretch, or beyond half a unit to either side of x, goes
    // unmet.
    for (int frame = 0; frame < 240; ++frame) {
      // The step is a twentieth of the box's depth, so the box overlaps even a thin trigger for
      // many frames; a far longer step could jump over one between two physics steps.
      runner.transform.TranslateWorld({0.0f, 0.0f, 0.05f});
      world.Step();
    }
    return log;
  }
};

struct ContactCase {
  std::string piece;
  // What the runner's contact rules look for on the collider it met.
  std::function<bool(Collider&)> rule;
  // True makes the test also require that the collider met first is the first one left. False asks
  // nothing about leaving; it does not say that the contact lasts.
  bool ends;
};

// The tag and ObstacleHit must sit on the collider's own object and ObstacleController on its
// direct parent. The parent is checked for null first, as a collider on a root object has none.
bool IsObstacle(Collider& other) {
  SceneObject* parent = other.Owner().Parent();
  return other.Owner().CompareTag("Obstacle") && parent != nullptr &&
         parent->FindComponent<ObstacleController>() != nullptr &&
         other.Owner().FindComponent<ObstacleHit>() != nullptr;
}
// The tag alone is not enough: the object must also carry Money with a count above 0, or picking
// it up would be worth nothing.
bool IsMoney(Collider& other) {
  const Money* money = other.Owner().FindComponent<Money>();
  return other.Owner().CompareTag("Money") && money != nullptr && money->moneyCount > 0.0f;
}
// Speed zones are told by their component alone, with no tag asked for.
bool IsSpeedZone(Collider& other) {
  return other.Owner().FindComponent<SpeedModifier>() != nullptr;
}
bool IsFinish(Collider& other) {
  return other.Owner().CompareTag("Finish");
}

class TrackPieceContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(TrackPieceContact, TheRunnersTriggerMeetsWhatItsRulesLookFor) {
  const ContactCase& c = GetParam();
  PieceScene scene(c.piece);
  ContactLog& log = scene.RunThrough();
  ASSERT_FALSE(log.began.empty());
  // Only the first contact is judged, so for a piece with several colliders the rule must hold for
  // the one the runner reaches first.
  Collider* met = log.began.front().Get();
  ASSERT_NE(met, nullptr);
  EXPECT_TRUE(met->IsTrigger());
  EXPECT_EQ(met->Owner().Layer(), Content::kTrackLayer);
  EXPECT_TRUE(c.rule(*met));
  if (c.ends) {
    ASSERT_FALSE(log.ended.empty());
    EXPECT_EQ(log.ended.front().Get(), met);
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, TrackPieceContact,
                         ::testing::Values(ContactCase{"Obstacle Cylinder", IsObstacle, false},
                                           ContactCase{"Obstacle Saw", IsObstacle, false},
                                           ContactCase{"Obstacle SawLine", IsObstacle, false},
                                           ContactCase{"Money", IsMoney, false},
                                           ContactCase{"SpeedModifier", IsSpeedZone, true},
                                           ContactCase{"SpeedModifier Slow", IsSpeedZone, true},
                                           ContactCase{"Finish", IsFinish, false}),
                         [](const auto& test) {
                           // gtest accepts no spaces in test names, so they are taken out:
                           // "Obstacle SawLine" becomes "ObstacleSawLine".
                           std::string name = test.param.piece;
                           std::erase(name, ' ');
                           return name;
                         });

// A layout that leaves out ChildTransfrom puts the first child at the identity placement.
TEST(TrackPieces, EveryPiecesFirstChildSitsAtTheIdentityPlacement) {
  PieceScene scene;
  // Goes through the registered templates instead of a list of names, so a newly registered piece
  // is checked without a change here.
  for (const auto& piece : scene.world.Resources().FindAll<platform::Template>("LevelPieces")) {
    SceneObject& copy = scene.world.Copy(*piece);
    if (copy.transform.ChildCount() == 0) {
      continue;
    }
    const platform::Transform& first = copy.transform.Child(0);
    EXPECT_EQ(first.LocalPosition(), Vec3(0.0f)) << piece->Name();
    EXPECT_EQ(first.LocalRotation(), platform::Quat(1.0f, 0.0f, 0.0f, 0.0f)) << piece->Name();
    EXPECT_EQ(first.LocalScale(), Vec3(1.0f)) << piece->Name();
  }
}

TEST(TrackPieces, RoadAndPillarsMeetNothing) {
  for (const char* name : {"Track", "Pillars"}) {
    // Each name gets its own scene, so the second run cannot meet anything left by the first. The
    // runner keeps to x 0.
    PieceScene scene(name);
    EXPECT_TRUE(scene.RunThrough().began.empty()) << name;
  }
}

TEST(TrackPieces, ThePillarStripScattersColumnsOverItsLength) {
  PieceScene scene("Pillars");
  const auto& generator = *scene.piece->FindComponent<PillarGenerator>();
  const auto& columns = scene.piece->transform.Children();
  EXPECT_GT(columns.size(), 0u);
  // The number of columns is not fixed: slots may stay empty, but no more columns than slots may
  // appear, and at least one must.
  EXPECT_LE(static_cast<int>(columns.size()), generator.SlotCount());
}

// Through the loader as the level manager builds a level: the record is read between the
// piece's creation and its start, and the zone shows the loaded value when it starts.
TEST(TrackPieces, ALayoutGivesASpeedZoneItsMultiplier) {
  PieceScene scene;
  SceneObject& level = scene.world.CreateObject("Level");
  auto& editor = scene.world.CreateObject("Loader").AddComponent<Tools::LevelEditor::LevelEditor>();
  editor.levelParent = level;
  // The three records cover the forms parameters may take: a JSON object, none at all, and JSON
  // text inside a string. The second shows the slow zone's own -2, which the first replaces with
  // 2.
  editor.LevelData(Tools::LevelEditor::ReadLevelData(R"({"levelObjects": [
        {"Object": "LevelPieces/SpeedModifier Slow", "ParametersJSON": {"Multiplier": 2}},
        {"Object": "LevelPieces/SpeedModifier Slow"},
        {"Object": "LevelPieces/SpeedModifier", "ParametersJSON": "{\"Multiplier\": -0.5}"}]})",
                                                     scene.world.Resources(), "test layout"));
  editor.LoadData();
  // The pieces start in this step, after their records were read, so the material is checked only
  // after it.
  scene.world.Step();

  const float expected[] = {2.0f, -2.0f, -0.5f};
  // The count must hold before the loop, which takes children 0 to 2 by index in the order of the
  // records.
  ASSERT_EQ(level.transform.ChildCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const SceneObject& zone = level.transform.Child(i).Owner();
    const auto& modifier = *zone.FindComponent<SpeedModifier>();
    EXPECT_EQ(modifier.Data.Multiplier, expected[i]) << zone.name;
    // The loaded number and the one on the material are checked apart: a zone could slow the
    // runner by one value and show another.
    EXPECT_EQ(
        modifier.ModifierRenderer->SharedMaterial(0)->FindFloat(SpeedModifier::kSpeedProperty),
        expected[i])
        << zone.name;
  }
}

TEST(TrackPieces, TheNarrowTunnelGrowsTowardTheRunnerOneHoopAHit) {
  PieceScene scene("NarrowTunnel");
  auto& tunnel = *scene.piece->FindComponent<NarrowTunnel>();
  ASSERT_EQ(tunnel.tunnelPiece.size(), 10u);
  // The tunnel begins with one hoop counted out of ten, so the first hit raises the hoop at index
  // 1.
  EXPECT_EQ(tunnel.totalNumber, 1);
  EXPECT_TRUE(scene.piece->CompareTag("Tunnel"));
  EXPECT_FLOAT_EQ(tunnel.myCollider->Size().x, 1.0f);

  tunnel.HitContanct();
  // The raised hoop is compared with its final place exactly, so the wait must outlast its
  // movement.
  scene.world.StepSeconds(0.6f);
  SceneObject& raised = *tunnel.tunnelPiece[1];
  EXPECT_TRUE(raised.IsActiveSelf());
  EXPECT_EQ(raised.transform.LocalPosition(), NarrowTunnel::kPiecePlace);
  // The runner comes from negative z, so a smaller z is nearer to it.
  EXPECT_LT(raised.transform.Position().z, tunnel.tunnelPiece[0]->transform.Position().z);
  // The collider reaches 1.5 in front of the nearest hoop (the tunnel stands at the origin).
  const float nearest =
      raised.FindComponentInDescendants<platform::MeshRenderer>()->WorldBounds().Min().z;
  const platform::BoxCollider& collider = *tunnel.myCollider;
  // Centre minus half the depth is the collider's near face. With the nearest hoop's edge at z -2,
  // for example, it would have to be at -3.5.
  EXPECT_NEAR(collider.Center().z - 0.5f * collider.Size().z, nearest - 1.5f, 1e-4f);
}

// A dynamic projectile flying down the track meets the tunnel's "Tunnel" collider, and finds
// the tunnel above it.
TEST(TrackPieces, AProjectileMeetsTheNarrowTunnel) {
  PieceScene scene("NarrowTunnel");
  SceneObject& shot = scene.world.CreateObject("Shot");
  shot.SetLayer(Content::kProjectileLayer);
  shot.transform.SetPosition({0.0f, 1.0f, -12.0f});
  shot.AddComponent<platform::SphereCollider>(
      platform::SphereCollider::Def{.radius = 0.2f, .trigger = true});
  // At 20 units a second without gravity the shot keeps its height of 1 and passes the origin
  // after 0.6 seconds, well within the second that is stepped.
  shot.AddComponent<platform::RigidBody>(
      platform::RigidBody::Def{.gravity = false, .velocity = {0.0f, 0.0f, 20.0f}});
  auto& log = shot.AddComponent<ContactLog>();
  scene.world.StepSeconds(1.0f);
  ASSERT_FALSE(log.began.empty());
  Collider& met = *log.began.front();
  EXPECT_TRUE(met.Owner().CompareTag("Tunnel"));
  // The tag is read from the collider's own object, while the tunnel component is looked up
  // through its ancestors, so the two need not share an object.
  EXPECT_NE(met.Owner().FindComponentInAncestors<NarrowTunnel>(), nullptr);
}

}  // namespace
}  // namespace Korvane
