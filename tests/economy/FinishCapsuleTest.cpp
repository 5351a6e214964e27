/*
 * Checks the finish capsule from the first hit to its removal: hit points and their text, the pay,
 * the shake, the burst and its money text. Each test builds a FinishWorld, takes capsules from it
 * and drives them through SetDefaults, HpReduce or Explosion. HpReduce sets off the burst itself
 * once fewer than one hit point is left, while some tests call Explosion directly to skip the
 * damage. Time passes only when the world is stepped, so a check placed before a step sees the
 * immediate effect of the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "main/PreferenceKeys.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/ScriptedRandom.h"
#include "player/FloatingMoneyText.h"
#include "tests/economy/FinishFixture.h"

namespace Korvane::testing {
namespace {

using platform::Vec3;

struct DamageCase {
  const char* name;
  float hp;
  float damage;
  float hpAfter;
  const char* text;
  bool bursts;
};

// One hit per case. The text is rounded while the burst goes by the exact value: 1.2 - 0.4 leaves
// 0.8, which shows "1" and still bursts, whereas exactly 1 stands.
class CapsuleDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(CapsuleDamage, LowersHitPointsAndBurstsBelowOne) {
  const DamageCase& c = GetParam();
  FinishWorld scene;
  FinishCapsule& capsule = scene.Capsule();
  // Set directly because SetDefaults is given whole numbers here, and one case needs 1.2.
  capsule.totalHp = capsule.currentHp = c.hp;

  capsule.HpReduce(c.damage);

  EXPECT_FLOAT_EQ(capsule.currentHp, c.hpAfter);
  EXPECT_EQ(capsule.hpText->text, c.text);
  EXPECT_EQ(capsule.IsExploded(), c.bursts);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, CapsuleDamage,
    ::testing::Values(DamageCase{"FractionLeftShowsNearestWholeAndBursts", 1.2f, 0.4f, 0.8f, "1",
                                 true},
                      DamageCase{"OverkillClampsAtZero", 5.0f, 9.0f, 0.0f, "0", true},
                      DamageCase{"OneLeftStands", 3.0f, 2.0f, 1.0f, "1", false},
                      DamageCase{"PowerPlusOneOfTwo", 10.0f, 3.0f, 7.0f, "7", false},
                      DamageCase{"NotANumberDoesNoDamage", 5.0f,
                                 std::numeric_limits<float>::quiet_NaN(), 5.0f, "5", false}),
    [](const auto& test) { return std::string(test.param.name); });

struct PayCase {
  const char* name;
  float step;
  float templateMoney;
  int row;
  int pays;
};

class CapsulePay : public ::testing::TestWithParam<PayCase> {};

// The pay is the template's money plus the step times (row + 1), with the fraction dropped at the
// end. Row 9 with step 2.5 and template 1 gives 1 + 25 = 26; a template of 12.9 with step 0 gives
// 12.
TEST_P(CapsulePay, PaysTheRowStepOnTopOfTheTemplateTruncated) {
  const PayCase& c = GetParam();
  FinishWorld scene;
  scene.data->finishBlockGiveMoneyAmaount = c.step;
  FinishCapsule& capsule = scene.Capsule(c.templateMoney);
  // Five hit points against five damage leave zero, so the single hit below bursts the capsule and
  // pays.
  capsule.SetDefaults(5, c.row, false);

  capsule.HpReduce(5.0f);

  EXPECT_EQ(scene.data->Money(), c.pays);
}

INSTANTIATE_TEST_SUITE_P(Rows, CapsulePay,
                         ::testing::Values(PayCase{"RowThreeOfStepTen", 10.0f, 0.0f, 3, 40},
                                           PayCase{"FractionDropped", 0.0f, 12.9f, 0, 12},
                                           PayCase{"StepAndTemplate", 2.5f, 1.0f, 9, 26}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FinishCapsule, SetDefaultsShowsWholeHitPointsAndColoursOnlyTheChosen) {
  FinishWorld scene;
  FinishCapsule& plain = scene.Capsule();
  FinishCapsule& chosen = scene.Capsule();
  plain.SetDefaults(45, 4, false);
  chosen.SetDefaults(42, 4, true);

  EXPECT_EQ(plain.hpText->text, "45");
  EXPECT_FLOAT_EQ(chosen.currentHp, 42.0f);
  // Reads the material through the capsule's platformObject, where the renderer may sit on a
  // descendant.
  auto colour = [](FinishCapsule& c) {
    return c.platformObject->FindComponentInDescendants<platform::MeshRenderer>()
        ->SharedMaterial()
        ->MainColor();
  };
  EXPECT_EQ(colour(plain).b, FinishWorld::kPlain.b);
  EXPECT_EQ(colour(chosen).b, FinishWorld::kChosen.b);
}

TEST(FinishCapsule, ChosenWithoutFinishColoursKeepsItsOwnAndSaysSo) {
  FinishWorld scene;
  // With no colours to choose from, the capsule must still take its hit points and log a warning
  // instead of failing.
  scene.data->finishGateColor.clear();
  FinishCapsule& chosen = scene.Capsule();

  chosen.SetDefaults(2, 0, true);

  EXPECT_EQ(chosen.hpText->text, "2");
  EXPECT_TRUE(scene.world.Log().Contains(platform::LogLevel::Warning, "finish colours"));
}

TEST(FinishCapsule, ShakesAtMostOncePerShakeRateWhileEveryHitCounts) {
  FinishWorld scene;
  FinishCapsule& capsule = scene.Capsule();
  capsule.SetDefaults(50, 0, false);
  platform::Transform& visual = capsule.platformObject->transform;
  // The shake timer has to pass the rate first, or the first hit would not shake either.
  scene.world.Step(10);  // past the 0.15 s rate

  capsule.HpReduce(1.0f);
  EXPECT_FLOAT_EQ(capsule.shakingTimer, 0.0f);
  scene.world.Step(3);
  EXPECT_NE(visual.LocalScale(), Vec3(1.0f));  // punching
  // No step runs between this reading and the second hit, so an unchanged timer means that the hit
  // started no new shake. Its damage still counts: 50 - 1 - 1 = 48.
  const float sinceShake = capsule.shakingTimer;
  capsule.HpReduce(1.0f);

  EXPECT_FLOAT_EQ(capsule.shakingTimer, sinceShake);
  EXPECT_FLOAT_EQ(capsule.currentHp, 48.0f);
  // Long enough for the punch to end, after which the scale must be back at exactly 1.
  scene.world.StepSeconds(0.3f);
  EXPECT_EQ(visual.LocalScale(), Vec3(1.0f));
}

TEST(FinishCapsule, BurstPaysOnceSavesAndShowsTheMoneyAndTheBlast) {
  FinishWorld scene;
  scene.data->Money(100);
  FinishCapsule& capsule = scene.Capsule(25.0f);
  capsule.Owner().transform.SetPosition({1.0f, 0.0f, 30.0f});
  // The capsule is destroyed during this test, so a Ref is kept that can still be asked whether
  // the object lives.
  platform::Ref<platform::SceneObject> object = capsule.Owner();
  capsule.SetDefaults(5, 0, false);  // + 10

  capsule.HpReduce(6.0f);

  // 100 held + 25 from the template + 10 for row 0 = 135. The same sum must already be in the
  // preferences, with no step in between.
  EXPECT_EQ(scene.data->Money(), 135);
  EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), 135);
  EXPECT_EQ(capsule.Owner().Layer(), FinishCapsule::kExplodedLayer);
  EXPECT_FALSE(capsule.hpText->IsEnabled());
  EXPECT_FALSE(capsule.myCollider->IsEnabled());
  auto& pool = *scene.world.FindService<platform::ObjectPool>();
  EXPECT_EQ(pool.Counts(scene.blast).out, 1);
  ASSERT_EQ(scene.MoneyTexts(), 1);
  EXPECT_EQ(scene.FirstMoneyText(), "+35$");

  scene.world.Step(2);  // still shrinking
  ASSERT_TRUE(object.IsAlive());
  EXPECT_LT(object->transform.LocalScale().x, 1.0f);
  // Both ways into a burst are tried again while the object still exists; neither may pay, spawn a
  // second blast or add a text.
  capsule.HpReduce(6.0f);
  capsule.Explosion();

  EXPECT_EQ(scene.data->Money(), 135);
  EXPECT_EQ(pool.Counts(scene.blast).out, 1);
  EXPECT_EQ(scene.MoneyTexts(), 1);
  scene.world.StepSeconds(0.2f);
  EXPECT_FALSE(object.IsAlive());
}

// Distances are in the panel's local units. The drop is how far below the runner the text starts,
// and the rise is how far it then climbs.
struct TextDrawCase {
  const char* name;
  int drop;
  int sideDraw;
  int rise;
  float sideOffset;
  int numberOfSide;
};

class BurstMoneyText : public ::testing::TestWithParam<TextDrawCase> {};

// Draws of a burst: the text's drop, then its side, then its rise.
TEST_P(BurstMoneyText, DrawsDropThenSideThenRise) {
  const TextDrawCase& c = GetParam();
  FinishWorld scene;
  auto random = std::make_shared<platform::ScriptedRandom>();
  // Queued in the order the burst draws them; a changed order of draws would hand the drop's
  // number to the side or the rise.
  for (const int draw : {c.drop, c.sideDraw, c.rise}) {
    random->QueueInt(draw);
  }
  // Has to be in place before the burst, which takes its draws from this service.
  scene.world.SetService<platform::RandomSource>(random);
  FinishCapsule& capsule = scene.Capsule(7.0f);
  platform::Ref<platform::WorldText> hpText = capsule.hpText;

  capsule.Explosion();

  EXPECT_FALSE(hpText->IsEnabled());
  EXPECT_FALSE(hpText->Owner().IsActiveInHierarchy());
  EXPECT_EQ(capsule.numberOfSide, c.numberOfSide);
  ASSERT_EQ(scene.MoneyTexts(), 1);
  const platform::Transform& text = scene.panel->transform.Child(0);
  // The runner is taken from world to screen and from there into the panel's local space, where
  // the text's position is measured. The panel's own z keeps the point in its plane.
  const Vec3 screen = platform::Camera::Main(scene.world)
                          ->WorldToScreen(scene.player->Owner().transform.Position());
  const Vec3 runner = scene.panel->transform.PointToLocal(
      {screen.x, screen.y, scene.panel->transform.Position().z});
  EXPECT_NEAR(text.LocalPosition().x, runner.x + c.sideOffset, 1e-3f);
  EXPECT_NEAR(text.LocalPosition().y, runner.y - static_cast<float>(c.drop), 1e-3f);
  scene.world.StepSeconds(PlayerController::FloatingMoneyText::kRiseSeconds);
  // With a drop of 120 and a rise of 60 the text ends 60 below the runner; 100 and 40 end there
  // too.
  EXPECT_NEAR(text.LocalPosition().y, runner.y - static_cast<float>(c.drop - c.rise), 1e-3f);
}

// The pair 50 and 51 pins the boundary: up to 50 the text goes 200 to the right, above it 50 to
// the left.
INSTANTIATE_TEST_SUITE_P(
    Draws, BurstMoneyText,
    ::testing::Values(TextDrawCase{"AtMostFiftyGoesRight", 120, 50, 60, 200.0f, 1},
                      TextDrawCase{"AboveFiftyGoesLeft", 100, 51, 40, -50.0f, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FinishCapsule, BurstIsRemovedEvenWhenEveryTweenIsKilled) {
  FinishWorld scene;
  FinishCapsule& capsule = scene.Capsule();
  platform::Ref<platform::SceneObject> object = capsule.Owner();
  capsule.Explosion();
  scene.world.Step();

  // Kills the shrinking one step in. The object must still go, so its removal may not hang on a
  // tween reaching its end.
  platform::TweenEngine::Of(scene.world).KillAll();
  scene.world.StepSeconds(0.2f);

  EXPECT_FALSE(object.IsAlive());
}

// Only 5 below the limit, a pay of at least 100 would overflow an int. The balance must stop at
// the maximum, and that value must also be what is saved.
TEST(FinishCapsule, MoneyStopsAtTheIntLimit) {
  FinishWorld scene;
  constexpr int kMax = std::numeric_limits<int>::max();
  scene.data->Money(kMax - 5);
  FinishCapsule& capsule = scene.Capsule(100.0f);

  capsule.Explosion();

  EXPECT_EQ(scene.data->Money(), kMax);
  EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), kMax);
}

// Counts the trigger contacts its object begins.
class ContactCounter : public platform::Component {
 public:
  int begun = 0;
  void OnTriggerBegin(platform::Collider&) override { ++begun; }
};

// Makes a small trigger sphere on a kinematic body, which a test moves by setting its position.
ContactCounter& Probe(platform::World& world, Vec3 at) {
  platform::SceneObject& probe = world.CreateObject("Probe");
  probe.transform.SetPosition(at);
  probe.AddComponent<platform::SphereCollider>(
      platform::SphereCollider::Def{.radius = 0.2f, .trigger = true});
  probe.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
  return probe.AddComponent<ContactCounter>();
}

// Every layer meets every other here: the burst capsule itself must meet nothing.
TEST(FinishCapsule, BurstCapsuleMeetsNothingWhileItShrinks) {
  FinishWorld scene(/*physics=*/true);
  FinishCapsule& burst = scene.Capsule();
  FinishCapsule& standing = scene.Capsule();
  // The standing capsule is the control: its probe makes the same move and must begin one contact,
  // which shows that the zero for the burst one is not due to a dead setup. Ten units apart, the
  // pairs do not disturb each other.
  standing.Owner().transform.SetPosition({10.0f, 0.0f, 0.0f});
  ContactCounter& intoBurst = Probe(scene.world, {0.0f, 0.0f, -5.0f});
  ContactCounter& intoStanding = Probe(scene.world, {10.0f, 0.0f, -5.0f});
  scene.world.Step(2);

  // Burst before the probe arrives, so a contact would have to begin with the capsule already
  // burst.
  burst.Explosion();
  intoBurst.Owner().transform.SetPosition({0.0f, 0.0f, 0.0f});
  intoStanding.Owner().transform.SetPosition({10.0f, 0.0f, 0.0f});
  scene.world.Step(3);

  EXPECT_EQ(intoBurst.begun, 0);
  EXPECT_EQ(intoStanding.begun, 1);
}

}  // namespace
}  // namespace Korvane::testing
