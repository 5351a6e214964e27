/*
 * Moves boxes and spheres through a small physics scene and checks which trigger and collision
 * moments the objects hear, in which step and how often. Each test builds its own PhysicsScene,
 * adds bodies and movers, runs world.Step and then reads the journal, where a line gives the step
 * number, the listener, the kind, the moment and the other object. The last argument of Box and
 * Sphere makes the shape a trigger. Exact step numbers rest on a mover's 0.35 a step, so another
 * step length or speed shifts them. ContactRule puts one fixed overlap through a table of trigger
 * and body combinations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/LayerMatrix.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// times must not be negative: the cast to std::size_t would turn -1 into a huge count. 0 gives an
// empty list.
std::vector<std::string> Repeat(const std::string& line, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

TEST(TriggerMoments, KinematicRunnerMovedByItsTransformBeginsStaysAndEnds) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 5}, Vec3(1), true);
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  runner.AddComponent<StepMover>(Vec3(0, 0, 17.5f));  // 0.35 a step: overlaps in steps 12..17

  scene.world.Step(25);

  // Both boxes are 1 wide, so they overlap while the runner's centre is between z 4 and 6: step 11
  // reaches 3.85, step 12 4.2, step 17 5.95 and step 18 6.3.
  std::vector<std::string> expected;
  for (int step = 12; step <= 18; ++step) {
    const char* what = step == 12 ? "begin" : step == 18 ? "end" : "stay";
    // The journal is compared whole and in order, so within a step the Gate line has to come
    // before the Runner line, and a stray moment fails the test as well.
    expected.push_back(fmt::format("{} Gate trigger {} Runner", step, what));
    expected.push_back(fmt::format("{} Runner trigger {} Gate", step, what));
  }
  EXPECT_EQ(scene.journal, expected);
}

// Every running component of an object hears its moments, however many it has: the copy of them
// is kept in place for a few and moves to the heap once more are added.
TEST(TriggerMoments, EveryComponentHearsThemAsTheObjectGainsMore) {
  PhysicsScene scene;
  scene.Box("First", {0, 0, 3}, Vec3(1), true);
  scene.Box("Second", {0, 0, 8}, Vec3(1), true);
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  runner.AddComponent<StepMover>(Vec3(0, 0, 17.5f));
  // With the listener the runner already has from Box, these three make the 4 counted below.
  for (int more = 0; more < 3; ++more) {
    runner.AddComponent<MomentJournal>(scene.journal);
  }
  scene.world.Step(7);  // past the first trigger's front
  ASSERT_EQ(scene.Count("Runner trigger begin First"), 4u);

  // Added at z 2.45, while the runner is still inside First, so the set of listeners grows in the
  // middle of a contact.
  for (int more = 0; more < 9; ++more) {
    runner.AddComponent<MomentJournal>(scene.journal);
  }
  // Step 32 ends at z 11.2. Second is left once the centre passes z 9, so both its begin and its
  // end fall in this run, heard by 4 + 9 = 13 listeners.
  scene.world.Step(25);  // through the second
  EXPECT_EQ(scene.Count("Runner trigger begin Second"), 13u);
  EXPECT_EQ(scene.Count("Runner trigger end Second"), 13u);
}

TEST(TriggerMoments, TwoContactsBeginInTheSameStep) {
  PhysicsScene scene;
  // Left covers x -1.1 to -0.1 and Right 0.1 to 1.1, so a runner reaching from -0.5 to 0.5 meets
  // both at the same z.
  scene.Box("Left", {-0.6f, 0, 3}, Vec3(1), true);
  scene.Box("Right", {0.6f, 0, 3}, Vec3(1), true);
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  runner.AddComponent<StepMover>(Vec3(0, 0, 17.5f));

  scene.world.Step(6);  // its front passes z 2.5 in step 6

  // The order of two begins within one step is left open here; only the set of lines counts.
  EXPECT_THAT(
      scene.LinesOf("Runner"),
      ::testing::UnorderedElementsAre("Runner trigger begin Left", "Runner trigger begin Right"));
  EXPECT_EQ(scene.physics.ContactCount(), 2u);
}

TEST(TriggerMoments, ObjectThatStartsInsideATriggerBeginsAtTheFirstStep) {
  PhysicsScene scene;
  scene.Box("Zone", {0, 0, 0}, Vec3(4), true);
  scene.Sphere("Coin", {0.5f, 0, 0}, 0.25f, false)
      .AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  scene.world.Step(3);

  EXPECT_THAT(
      scene.LinesOf("Coin"),
      ElementsAre("Coin trigger begin Zone", "Coin trigger stay Zone", "Coin trigger stay Zone"));
  // The space is part of the check: "1" alone would also match a journal that starts at step 10 or
  // later.
  EXPECT_EQ(scene.journal.front().substr(0, 2), "1 ");
}

// One row of the contact table. secondBody uses the same codes as firstBody, and expected is the
// word the journal uses for the kind of moment.
struct PairCase {
  const char* name;
  bool firstTrigger;
  int firstBody;  // 0 none, 1 kinematic, 2 dynamic
  bool secondTrigger;
  int secondBody;
  const char* expected;  // the moment kind, or "" for none
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.name;
}

class ContactRule : public ::testing::TestWithParam<PairCase> {};

TEST_P(ContactRule, DecidesWhichPairsProduceMoments) {
  const PairCase& c = GetParam();
  PhysicsScene scene;
  // With no gravity in the scene or on the bodies, a dynamic box stays where it was put, and only
  // the overlap decides the result.
  scene.physics.SetGravity(Vec3(0.0f));
  auto body = [](SceneObject& object, int kind) {
    if (kind > 0) {
      object.AddComponent<RigidBody>(RigidBody::Def{.kinematic = kind == 1, .gravity = false});
    }
  };
  body(scene.Box("A", {0, 0, 0}, Vec3(1), c.firstTrigger), c.firstBody);
  // Two boxes of height 1 set 0.9 apart overlap by 0.1, enough to be in contact in the first step.
  body(scene.Box("B", {0, 0.9f, 0}, Vec3(1), c.secondTrigger), c.secondBody);

  scene.world.Step(1);

  if (std::string(c.expected).empty()) {
    // The message is evaluated only when the check fails, and then the journal holds at least one
    // line, so front() is not called on an empty journal.
    EXPECT_TRUE(scene.journal.empty()) << scene.journal.front();
  } else {
    EXPECT_EQ(scene.Count(std::string("A ") + c.expected + " begin B"), 1u);
  }
}

// The rows spell out the rule: a pair with a trigger reports once either side has a body,
// kinematic being enough, while a pair of solids needs a dynamic body. Two fixed objects stay
// silent even if both are triggers.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactRule,
    ::testing::Values(PairCase{"TriggerAndFixed", true, 0, false, 0, ""},
                      PairCase{"TwoFixedTriggers", true, 0, true, 0, ""},
                      PairCase{"TriggerAndKinematic", true, 0, false, 1, "trigger"},
                      PairCase{"KinematicTriggerAndFixed", true, 1, false, 0, "trigger"},
                      PairCase{"TwoKinematicTriggers", true, 1, true, 1, "trigger"},
                      PairCase{"TriggerAndDynamic", true, 0, false, 2, "trigger"},
                      PairCase{"SolidKinematicAndFixed", false, 1, false, 0, ""},
                      PairCase{"SolidDynamicAndFixed", false, 0, false, 2, "collision"},
                      PairCase{"SolidDynamicAndKinematic", false, 1, false, 2, "collision"}),
    [](const ::testing::TestParamInfo<PairCase>& test) { return test.param.name; });

TEST(TriggerMoments, LayersThatDoNotMeetNeverTouch) {
  PhysicsScene scene;
  constexpr int kGates = 8;
  constexpr int kShots = 9;
  // Three pairs overlap at the origin: the gate with each shot, and the two shots with each other.
  // This call removes the last one.
  scene.physics.SetLayersMeet(kShots, kShots, false);
  SceneObject& gate = scene.Box("Gate", {0, 0, 0}, Vec3(2), true);
  gate.SetLayer(kGates);
  for (const char* name : {"ShotA", "ShotB"}) {
    SceneObject& shot = scene.Sphere(name, {0, 0, 0}, 0.2f, true);
    shot.SetLayer(kShots);
    shot.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  }

  scene.world.Step(1);
  EXPECT_EQ(scene.physics.ContactCount(), 2u);  // each shot with the gate, not with each other

  // Nothing moves here: the contacts have to end because the layers stop meeting, and the gate
  // hears one end for each shot.
  scene.physics.SetLayersMeet(kGates, kShots, false);
  scene.world.Step(1);
  EXPECT_EQ(scene.physics.ContactCount(), 0u);
  EXPECT_EQ(scene.Count("Gate trigger end"), 2u);
}

TEST(TriggerMoments, ChangingAnObjectsLayerRefiltersItsPairs) {
  PhysicsScene scene;
  // Gate is given no layer of its own and stays on 0, so a runner on layer 4 passes through it
  // unheard.
  scene.physics.SetLayersMeet(0, 4, false);
  scene.Box("Gate", {0, 0, 0}, Vec3(2), true);
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  runner.SetLayer(4);
  scene.world.Step(2);
  EXPECT_TRUE(scene.journal.empty());

  // The runner has not moved, so the begin can come only from filtering the standing overlap
  // again.
  runner.SetLayer(0);
  scene.world.Step(1);
  EXPECT_EQ(scene.Count("Runner trigger begin Gate"), 1u);
}

TEST(TriggerMoments, PausedTimeRunsNoStepAndHoldsContacts) {
  PhysicsScene scene;
  scene.Box("Zone", {0, 0, 0}, Vec3(2), true);
  scene.Box("Runner", {0, 0, 0}, Vec3(1), false)
      .AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  scene.world.Step(1);

  // Five steps asked for at scale 0 must add neither a stay nor an end. After resuming, the
  // contact goes on with a stay, not a second begin.
  scene.world.Time().timeScale = 0.0f;
  scene.world.Step(5);
  EXPECT_EQ(scene.Count("Runner trigger"), 1u);

  scene.world.Time().timeScale = 1.0f;
  scene.world.Step(1);
  EXPECT_THAT(scene.LinesOf("Runner"),
              ElementsAre("Runner trigger begin Zone", "Runner trigger stay Zone"));
}

TEST(TriggerMoments, StaysFollowEveryStepOfALongOverlap) {
  PhysicsScene scene;
  scene.Box("Zone", {0, 0, 0}, Vec3(2), true);
  scene.Box("Runner", {0, 0, 0}, Vec3(1), false)
      .AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  scene.world.Step(50);

  std::vector<std::string> expected{"Runner trigger begin Zone"};
  // 50 steps make 1 begin and 49 stays, with no gap and no second begin between them.
  const std::vector<std::string> stays = Repeat("Runner trigger stay Zone", 49);
  expected.insert(expected.end(), stays.begin(), stays.end());
  EXPECT_EQ(scene.LinesOf("Runner"), expected);
}

TEST(TriggerMoments, KinematicBodyParkedAwayAndBroughtBackBeginsAgain) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 0}, Vec3(1), true);
  SceneObject& shot = scene.Sphere("Shot", {0, 0, 0}, 0.2f, true);
  shot.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  scene.world.Step();
  shot.transform.SetPosition({0, -1000, 0});
  scene.world.Step(3);
  // At z 0.4 a sphere of radius 0.2 is inside the gate again, which reaches to 0.5. The three
  // steps spent away gave just one end.
  shot.transform.SetPosition({0, 0, 0.4f});
  scene.world.Step();

  EXPECT_THAT(scene.LinesOf("Shot"), ElementsAre("Shot trigger begin Gate", "Shot trigger end Gate",
                                                 "Shot trigger begin Gate"));
}

TEST(TriggerMoments, KinematicBodyCarriedByItsParentMeetsWhatItReaches) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 5}, Vec3(1), true);
  SceneObject& carrier = scene.world.CreateObject("Carrier");
  // Only the carrier moves. The runner's own local position stays put, so the physics has to
  // follow its world position, which reaches z 4.2 in step 12.
  carrier.AddComponent<StepMover>(Vec3(0, 0, 17.5f));
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  runner.transform.SetParent(&carrier.transform);
  runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  scene.world.Step(12);

  EXPECT_THAT(scene.journal,
              ElementsAre("12 Gate trigger begin Runner", "12 Runner trigger begin Gate"));
}

}  // namespace
}  // namespace platform::testing
