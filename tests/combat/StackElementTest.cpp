/*
 * Checks the flight of a ring from a weapon gate to the HUD's progress icon: its colour by level,
 * its approach, its trail, and the XP and icon punch at its end. RingScene sets up the camera,
 * HUD, game data and runner, then throws rings either built directly or spawned from a pool. The
 * tests step the world and read the ring, the icon and the runner's XP. A ring's values must be
 * set between the throw and the first step, which is when its level is applied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/StackElement.h"
#include "foundation/Canvas.h"
#include "main/GameData.h"
#include "main/UIManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {
namespace {

using platform::Color;
using platform::LogLevel;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

constexpr Vec2 kScreen{540.0f, 960.0f};
// Four levels, 0 to 3, that differ only in red, so the colour read from a ring tells which level
// it took.
const std::vector<Color> kLevels{{0.1f, 0.0f, 0.0f, 1.0f},
                                 {0.2f, 0.0f, 0.0f, 1.0f},
                                 {0.3f, 0.0f, 0.0f, 1.0f},
                                 {0.4f, 0.0f, 0.0f, 1.0f}};
// Start and end differ in all four channels, so movement toward the end colour shows in any of
// them.
constexpr Color kTrailStart{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kTrailEnd{1.0f, 1.0f, 0.0f, 0.0f};
constexpr Vec3 kGate{1.0f, 1.5f, 12.0f};

// A main camera behind and above the runner at the origin, the HUD with its progress icon in
// the top left of a half-size screen, the game data and the runner (its state machine
// switched off). Rings are made as a weapon gate makes them, at a gate 12 units ahead.
struct RingScene {
  platform::testing::TestWorld world;
  PlayerController::PlayerControllerSM* player = nullptr;
  Main::UIManager* ui = nullptr;
  SceneObject* icon = nullptr;
  platform::Camera* camera = nullptr;

  explicit RingScene(bool storeCensor = false, bool withIcon = true, float frameTime = 1.0f / 60.0f)
      : world(frameTime) {
    world.AddSystem<platform::CameraDirector>().SetScreenSize(kScreen);
    world.AddSystem<platform::UiSystem>(world).SetScreenSize(kScreen);
    if (storeCensor) {
      // Set before any object is built, in the same order as in CombatScene::Build.
      world.Remote().Set("StoreCensor", "true");
    }
    platform::World::BuildScope scope(world);
    SceneObject& eye = world.CreateObject("Main Camera");
    eye.transform.SetPosition({0.0f, 5.5f, -6.5f});
    eye.transform.SetEuler({24.0f, 0.0f, 0.0f});
    camera = &eye.AddComponent<platform::Camera>();
    SceneObject& hud = world.CreateObject("HUD");
    platform::UiCanvas::AddTo(hud);
    ui = &hud.AddComponent<Main::UIManager>();
    icon = &world.CreateObject("ProgressIcon", &hud);
    // Both anchors sit on the top left corner, so the offset reads as 120 to the right and 300
    // down from it.
    auto& rect = icon->AddComponent<platform::ScreenRect>(
        platform::RectLayout{.anchorMin = {0.0f, 1.0f},
                             .anchorMax = {0.0f, 1.0f},
                             .anchoredPosition = {120.0f, -300.0f}});
    icon->AddComponent<platform::UiImage>("weapon_circle");
    if (withIcon) {
      // Without this link the icon object still exists, but the UI manager has no image to offer,
      // which is how a missing target is simulated.
      ui->circleProgressImage = rect;
    }
    auto& data = world.CreateObject("Data").AddComponent<Main::GameData>();
    // Far above the 8 XP that the largest test collects, so no test comes near a target.
    data.weaponTargetXP = {100.0f, 100.0f};
    SceneObject& runner = world.CreateObject("Player");
    player = &runner.AddComponent<PlayerController::PlayerControllerSM>();
    player->SetEnabled(false);
    PlayerController::PlayerControllerSM::instance = player;
  }

  // Makes a ring directly in the world, without a pool. The caller may still change it before the
  // next step, as the short colour list test does.
  StackElement& Throw(int xpValue) {
    platform::World::BuildScope scope(world);
    StackElement& element = Build(world);
    element.Owner().transform.SetPosition(kGate + Vec3(0.0f, 0.8f, 0.0f));
    element.xpValue = xpValue;
    return element;
  }

  // As a weapon gate throws one: from the pool of the ring's template.
  StackElement& ThrowPooled(int xpValue) {
    SceneObject& ring = world.FindService<platform::ObjectPool>()->Spawn(
        ringTemplate, kGate + Vec3(0.0f, 0.8f, 0.0f), platform::kIdentityRotation);
    auto& element = *ring.FindComponent<StackElement>();
    // Set on every throw, because the template gives no value of its own.
    element.xpValue = xpValue;
    return element;
  }

  // Static and handed its world, so that the pool's template and Throw build the same ring and the
  // two kinds of throw can be compared.
  static StackElement& Build(platform::World& world) {
    SceneObject& ring = world.CreateObject("Ring");
    auto& element = ring.AddComponent<StackElement>();
    element.colors = kLevels;
    element.trailColor = kTrailEnd;
    auto& mesh = world.CreateObject("Mesh", &ring).AddComponent<platform::MeshRenderer>();
    // The ring starts on a shared material. The tests use this to tell a ring that was coloured,
    // and so has its own material, from one left as it was.
    mesh.SetSharedMaterials({std::make_shared<platform::Material>("Ring")});
    element.mesh = mesh;
    auto& trail = ring.AddComponent<platform::TrailRenderer>();
    trail.SetSharedMaterials({std::make_shared<platform::Material>("Trail", kTrailStart)});
    element.trail = trail;
    return element;
  }

  platform::TemplateRef ringTemplate = platform::MakeTemplate(
      "Ring", [](platform::World& target) -> SceneObject& { return Build(target).Owner(); });

  // The world point behind the icon, worked out for a depth at the runner and a plane facing the
  // camera. It dereferences the progress image, so it must not be called in a scene built without
  // the icon.
  Vec3 Target() const {
    return Extentions::Canvas::GetOverlayToWorldPosition(*ui->circleProgressImage,
                                                         player->Owner().transform.Position(),
                                                         -camera->Owner().transform.Forward());
  }
};

struct LevelCase {
  std::string name;
  int xpValue;
  // Index into kLevels after clamping: 5 becomes 3 and -1 becomes 0. The XP is this index plus
  // one.
  std::size_t color;
  float xp;
};

class RingLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RingLevel, TheClampedLevelPicksTheColourAndGivesOneMoreXp) {
  const LevelCase& c = GetParam();
  RingScene scene;
  StackElement& ring = scene.Throw(c.xpValue);
  scene.world.Step();
  EXPECT_EQ(ring.mesh->SharedMaterial(0)->MainColor(), kLevels[c.color]);
  EXPECT_TRUE(ring.mesh->HasOwnMaterial(0));
  // The XP arrives about 0.85 s into the flight, so one more second leaves ample room.
  scene.world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(scene.player->currentXP, c.xp);
}

INSTANTIATE_TEST_SUITE_P(Levels, RingLevel,
                         ::testing::Values(LevelCase{"FiveIsTheTopLevel", 5, 3, 4.0f},
                                           LevelCase{"MinusOneIsTheFirstLevel", -1, 0, 1.0f},
                                           LevelCase{"Zero", 0, 0, 1.0f},
                                           LevelCase{"Two", 2, 2, 3.0f}),
                         [](const auto& test) { return test.param.name; });

TEST(StackElement, TheXpArrivesAfterTheShrinkAboutEightyFiveHundredthsOfASecondIn) {
  RingScene scene;
  StackElement& ring = scene.Throw(1);
  // Brackets the start of the shrink, which falls between 0.58 s and 0.8 s; the XP and the hiding
  // follow only when it has ended.
  scene.world.StepSeconds(0.58f);
  EXPECT_FALSE(ring.isEnter);
  scene.world.StepSeconds(0.22f);  // 0.8 s
  EXPECT_TRUE(ring.isEnter);
  EXPECT_TRUE(ring.Owner().IsActiveSelf());
  EXPECT_EQ(scene.player->currentXP, 0.0f) << "never before the shrink has ended";
  scene.world.StepSeconds(0.1f);  // 0.9 s
  EXPECT_EQ(scene.player->currentXP, 2.0f);
  EXPECT_FALSE(ring.Owner().IsActiveSelf()) << "hidden, not destroyed";
  EXPECT_NE(scene.icon->transform.LocalScale(), Vec3(1.0f)) << "the icon is punched";
  scene.world.StepSeconds(1.0f);
  EXPECT_EQ(scene.player->currentXP, 2.0f) << "once";
}

// What a player sees of a ring in flight, to compare a reused ring with a fresh one.
struct RingLook {
  Vec3 position;
  Vec3 scale;
  Color ring;
  Color trail;
  // Points kept from an earlier flight would make this list differ from a fresh ring's.
  std::vector<Vec3> trailPoints;
  bool shown;

  explicit RingLook(const StackElement& element)
      : position(element.Owner().transform.Position()),
        scale(element.Owner().transform.LocalScale()),
        ring(element.mesh->SharedMaterial(0)->MainColor()),
        trail(element.trail->SharedMaterial(0)->MainColor()),
        shown(element.Owner().IsActiveInHierarchy()) {
    for (const auto& point : element.trail->Points()) {
      trailPoints.push_back(point.position);
    }
  }

  // Compares exactly, with no tolerance. Two rings thrown in the same frame go through the same
  // arithmetic, so any difference means state left over from the earlier flight.
  friend bool operator==(const RingLook& a, const RingLook& b) {
    const auto same = [](const Color& x, const Color& y) {
      return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    return a.position == b.position && a.scale == b.scale && same(a.ring, b.ring) &&
           same(a.trail, b.trail) && a.trailPoints == b.trailPoints && a.shown == b.shown;
  }
};

// A gate's rings come from a pool: a ring handed out again flies, frame by frame, as a fresh copy
// thrown beside it, and each gives its XP once.
TEST(StackElement, AReusedRingFliesFrameByFrameAsAFreshOne) {
  RingScene scene;
  StackElement& spent = scene.ThrowPooled(3);
  // One second is past the end of the flight, so the ring is idle again and the next spawn can
  // reuse it. It has given 4 XP for level 3.
  scene.world.StepSeconds(1.0f);
  ASSERT_FALSE(spent.Owner().IsActiveSelf());
  ASSERT_EQ(scene.player->currentXP, 4.0f);

  StackElement& again = scene.ThrowPooled(1);
  // Thrown while the only used ring is in flight again, so the pool has to make a new one. Both
  // start in the same frame from the same place.
  StackElement& fresh = scene.ThrowPooled(1);
  ASSERT_EQ(&again, &spent);
  ASSERT_NE(&fresh, &spent);
  for (int frame = 0; frame < 60; ++frame) {
    // Compared before the step, so frame 0 checks the rings as they were thrown. Sixty frames make
    // one second and cover the whole flight.
    ASSERT_TRUE(RingLook(again) == RingLook(fresh)) << "frame " << frame;
    scene.world.Step();
  }
  // The first ring's 4 plus 2 from each of the two level 1 rings.
  EXPECT_EQ(scene.player->currentXP, 8.0f);
}

TEST(StackElement, ClosesOnThePointBehindTheIconAFractionPerFrame) {
  RingScene scene;
  StackElement& ring = scene.Throw(0);
  const Vec3 start = ring.Owner().transform.Position();
  const float away = glm::distance(start, scene.Target());
  scene.world.Step(2);
  // The first frame's fraction is 0; the second closes 1/600 of the way.
  const Vec3 second = start + (scene.Target() - start) * (1.0f / 600.0f);
  EXPECT_TRUE(platform::Approximately(ring.Owner().transform.Position(), second, 1e-4f));
  scene.world.StepSeconds(0.78f);
  EXPECT_LT(glm::distance(ring.Owner().transform.Position(), scene.Target()), 0.25f * away);
}

// The approach closes a fraction of the way per frame, so the same half second (before the
// shrink) closes more of it in more frames.
TEST(StackElement, ClosesMoreOfTheWayInTheSameTimeAtAHigherFrameRate) {
  // Returns the share of the distance still left after half a second, in a new scene for each
  // frame time. An approach that did not depend on the frame rate would give the same share twice
  // and could not meet both limits.
  const auto remaining = [](float frameTime) {
    RingScene scene(false, true, frameTime);
    StackElement& ring = scene.Throw(0);
    const float away = glm::distance(ring.Owner().transform.Position(), scene.Target());
    scene.world.StepSeconds(0.5f);
    return glm::distance(ring.Owner().transform.Position(), scene.Target()) / away;
  };
  EXPECT_GT(remaining(1.0f / 30.0f), 0.6f);
  EXPECT_LT(remaining(1.0f / 120.0f), 0.35f);
}

TEST(StackElement, TheTrailMovesTowardItsColourByFourTimesTheFrameTime) {
  RingScene scene;
  StackElement& ring = scene.Throw(0);
  scene.world.Step();
  // The first frame at 1/60 s covers 4/60 of the way, so red rises from 0 to about 0.067 while
  // blue and alpha fall from 1 to about 0.933.
  const Color once = Color::Lerp(kTrailStart, kTrailEnd, 4.0f / 60.0f);
  const Color shown = ring.trail->SharedMaterial(0)->MainColor();
  EXPECT_NEAR(shown.r, once.r, 1e-5f);
  EXPECT_NEAR(shown.b, once.b, 1e-5f);
  EXPECT_NEAR(shown.a, once.a, 1e-5f);
  // Another 42 frames, each taking the same share of what is left, bring alpha down to about 0.05,
  // below the limit of 0.1.
  scene.world.StepSeconds(0.7f);
  EXPECT_LT(ring.trail->SharedMaterial(0)->MainColor().a, 0.1f) << "most of the way there";
}

TEST(StackElement, UnderStoreCensorTheRingFliesAndPunchesButGivesNothing) {
  RingScene scene(true);
  // Level 3 would normally give 4 XP, so the zero at the end comes from the StoreCensor value and
  // not from a ring worth nothing.
  StackElement& ring = scene.Throw(3);
  const Vec3 start = ring.Owner().transform.Position();
  scene.world.StepSeconds(1.0f);
  EXPECT_NE(ring.Owner().transform.Position(), start);
  EXPECT_FALSE(ring.Owner().IsActiveSelf());
  EXPECT_NE(scene.icon->transform.LocalScale(), Vec3(1.0f));
  EXPECT_EQ(scene.player->currentXP, 0.0f);
}

TEST(StackElement, WithoutAnIconToHeadForItStaysAndStillGivesItsXp) {
  RingScene scene(false, false);
  StackElement& ring = scene.Throw(0);
  const Vec3 start = ring.Owner().transform.Position();
  scene.world.StepSeconds(1.0f);
  // Exact equality holds because the ring is never moved; the XP still comes at the end of the
  // shrink, and the missing icon is logged as a warning, not an error.
  EXPECT_EQ(ring.Owner().transform.Position(), start);
  EXPECT_EQ(scene.player->currentXP, 1.0f);
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "no HUD progress icon"));
}

TEST(StackElement, AShortColourListKeepsTheRingsOwnColour) {
  RingScene scene;
  StackElement& ring = scene.Throw(3);
  // Shortens the ring's own copy of the colours before the first step applies the level. Level 3
  // then lies past the end of a two-colour list, so the ring must keep its shared material.
  ring.colors.resize(2);
  scene.world.Step();
  EXPECT_FALSE(ring.mesh->HasOwnMaterial(0));
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "none for level 3"));
}

}  // namespace
}  // namespace Korvane
