/*
 * Pins down how the state machine changes, reverts and steps its states. Most tests hand it small
 * recording states and compare a shared journal of calls, so both the calls and their order are
 * checked; the later ones count steps instead. They cover three areas: transitions and the names
 * reported for them, switches made from inside an update, and which of the physics, frame and late
 * steps reach a state depending on how it was handed over. A state may come through ChangeState,
 * RevertState or a direct write to currentState, and the last of these is noticed only at the
 * machine's next frame step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/testing/TestWorld.h"
#include "states/StateMachine.h"

namespace Korvane::Tools::States {
namespace {

using Journal = std::vector<std::string>;

// Writes its name with each call, so one journal shows how the calls of several states interleave.
class Probe : public State {
 public:
  Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }
  void OnStart() override { journal_.push_back(name_ + ".start"); }
  void OnUpdate() override {
    journal_.push_back(name_ + ".update");
    // Runs after the update is recorded, so whatever a test does here, such as switching states,
    // lands behind the ".update" line.
    if (onUpdate) {
      onUpdate();
    }
  }
  void OnStop() override { journal_.push_back(name_ + ".stop"); }
  void OnFixedUpdate() override { journal_.push_back(name_ + ".fixed"); }
  void OnDestroyed() override { journal_.push_back(name_ + ".destroyed"); }

  std::function<void()> onUpdate;

 private:
  Journal& journal_;
  std::string name_;
};

struct Machine : StateMachine {};

struct Fixture {
  Fixture() { world.Time().fixedStep = 0.0f; }  // frames only
  // Declared before the world so that it is destroyed later: states still held by the machine
  // write to it when the world goes.
  Journal journal;
  platform::testing::TestWorld world;
  Machine& machine = world.CreateObject("m").AddComponent<Machine>();
  std::shared_ptr<Probe> Make(const std::string& name) {
    return std::make_shared<Probe>(journal, name);
  }
};

TEST(StateMachine, FirstChangeAndNames) {
  Fixture f;
  // StateName is empty when there is no state, whereas CurrentStateName and PrevStateName fall
  // back to the text "Empty".
  EXPECT_FALSE(f.machine.StateName().has_value());
  EXPECT_EQ(f.machine.CurrentStateName(), "Empty");
  f.machine.ChangeState(f.Make("Idle"));
  EXPECT_EQ(f.journal, (Journal{"Idle.start"}));
  EXPECT_EQ(f.machine.StateName(), "Idle");
  EXPECT_EQ(f.machine.PrevStateName(), "Empty");
  f.machine.ChangeState(f.Make("Move"));
  // The old state is stopped before the new one starts.
  EXPECT_EQ(f.journal, (Journal{"Idle.start", "Idle.stop", "Move.start"}));
  EXPECT_EQ(f.machine.PrevStateName(), "Idle");
}

TEST(StateMachine, ChangeToTheCurrentObjectCallsNothing) {
  Fixture f;
  auto idle = f.Make("Idle");
  f.machine.ChangeState(idle);
  f.machine.ChangeState(f.Make("Move"));
  auto move = f.machine.currentState;
  f.journal.clear();
  f.machine.ChangeState(move);
  EXPECT_TRUE(f.journal.empty());
  // The repeated change must not shift the fields either: had it done so, previousState would now
  // be Move and a revert could no longer reach Idle.
  EXPECT_EQ(f.machine.previousState, idle);
  // Same class, different object: a real transition.
  f.machine.ChangeState(f.Make("Move"));
  EXPECT_EQ(f.journal, (Journal{"Move.stop", "Move.start"}));
}

TEST(StateMachine, ChangeToNoStateStopsAndIgnoresLaterMoments) {
  Fixture f;
  auto idle = f.Make("Idle");
  f.machine.ChangeState(idle);
  f.machine.ChangeState(nullptr);
  EXPECT_EQ(f.journal, (Journal{"Idle.start", "Idle.stop"}));
  // The stopped state is still remembered, so RevertState can bring it back after a change to
  // nothing.
  EXPECT_EQ(f.machine.previousState, idle);
  EXPECT_FALSE(f.machine.StateName().has_value());
  EXPECT_EQ(f.machine.CurrentStateName(), "Empty");
  EXPECT_EQ(f.machine.PrevStateName(), "Idle");
  f.journal.clear();
  f.world.Step(2);
  EXPECT_TRUE(f.journal.empty());
}

TEST(StateMachine, RevertTwiceStopsAndRestartsOneObject) {
  Fixture f;
  f.machine.ChangeState(f.Make("A"));
  f.machine.ChangeState(f.Make("B"));
  f.journal.clear();
  f.machine.RevertState();
  EXPECT_EQ(f.journal, (Journal{"B.stop", "A.start"}));
  // A revert makes the previous state current but leaves previousState alone, so both fields now
  // hold A. It is not a swap: B can no longer be reached by reverting.
  EXPECT_EQ(f.machine.currentState, f.machine.previousState);
  f.journal.clear();
  f.machine.RevertState();
  // The second revert goes from A to A and still stops and starts it, unlike ChangeState, which
  // ignores the object that is already current.
  EXPECT_EQ(f.journal, (Journal{"A.stop", "A.start"}));
}

TEST(StateMachine, RevertWithoutPreviousLeavesNoState) {
  Fixture f;
  f.machine.ChangeState(f.Make("A"));
  // With A as the first state, previousState is null, so reverting stops A and leaves the machine
  // empty.
  f.machine.RevertState();
  EXPECT_EQ(f.journal, (Journal{"A.start", "A.stop"}));
  EXPECT_EQ(f.machine.CurrentStateName(), "Empty");
}

TEST(StateMachine, SwitchFromInsideUpdateIsNotCalledAgainThatFrame) {
  Fixture f;
  auto idle = f.Make("Idle");
  // Watches Idle without owning it, to tell at the end whether the machine has let go of it.
  std::weak_ptr<Probe> watch = idle;
  idle->onUpdate = [&f] {
    f.machine.ChangeState(f.Make("Move"));
    // A second switch drops Idle from both fields while its OnUpdate still runs.
    f.machine.ChangeState(f.Make("Run"));
    // Reached only if Idle and its stored function survive both switches, since this line still
    // runs inside that function.
    f.journal.push_back("after switch");
  };
  f.machine.ChangeState(idle);
  // Gives up the test's own reference, so that only the machine keeps Idle alive during the step.
  idle.reset();
  f.world.Step();
  // Run has started but has no update in this frame; its first one comes with the next step.
  EXPECT_EQ(f.journal, (Journal{"Idle.start", "Idle.update", "Idle.stop", "Move.start", "Move.stop",
                                "Run.start", "after switch"}));
  f.journal.clear();
  f.world.Step();
  EXPECT_EQ(f.journal, (Journal{"Run.update"}));
  EXPECT_TRUE(watch.expired());
}

TEST(StateMachine, ForwardsEngineMomentsButNeverStopsByItself) {
  Journal journal;
  platform::testing::TestWorld world(0.02f);
  Machine& machine = world.CreateObject("m").AddComponent<Machine>();
  machine.ChangeState(std::make_shared<Probe>(journal, "S"));
  world.Step();
  // Destroying the owner forwards the destroyed call but no stop, so a state that has to clean up
  // in both cases must handle both calls.
  world.DestroyNow(machine.Owner());
  EXPECT_EQ(journal, (Journal{"S.start", "S.fixed", "S.update", "S.destroyed"}));
}

}  // namespace
}  // namespace Korvane::Tools::States

namespace Korvane::Tools::States {
namespace {

// Overrides just what State demands, which leaves the optional operations at their defaults.
class Plain : public State {
 public:
  explicit Plain(Journal& journal) : journal_(journal) {}
  std::string_view Name() const override { return "Plain"; }
  void OnStart() override {}
  void OnUpdate() override { journal_.push_back("plain.update"); }
  void OnStop() override {}

 private:
  Journal& journal_;
};

// Inherits the journal line from Plain's update, so its frames also count as "plain.update".
class Late : public Plain {
 public:
  using Plain::Plain;
  std::string_view Name() const override { return "Late"; }
  void OnLateUpdate() override { ++lateSteps; }
  int lateSteps = 0;
};

TEST(StateMachine, EveryOptionalOperationHasAnEmptyDefaultAnyoneCanCall) {
  Journal journal;
  platform::testing::TestWorld world;
  platform::Collider& collider = world.CreateObject("other").AddComponent<platform::BoxCollider>();
  // Names only the other collider; the remaining fields keep their defaults.
  const platform::Collision collision{.collider = &collider};
  Plain plain(journal);
  // Called through the base reference to show that the defaults are accessible there, whatever the
  // derived class declares.
  State& state = plain;
  state.OnFixedUpdate();
  state.OnLateUpdate();
  state.OnOverlapEnter(collider);
  state.OnOverlapStay(collider);
  state.OnOverlapExit(collider);
  state.OnContactEnter(collision);
  state.OnContactStay(collision);
  state.OnContactExit(collision);
  state.OnDisabled();
  state.OnDestroyed();
  state.OnPressDown();
  state.OnPressDrag();
  state.OnHoverEnter();
  state.OnHoverExit();
  state.OnHoverStay();
  state.OnPressUp();
  state.OnPressClick();
  EXPECT_TRUE(journal.empty());
}

TEST(StateMachine, MomentsWithoutAStateGoNowhere) {
  Journal journal;
  platform::testing::TestWorld world(0.02f);
  platform::SceneObject& owner = world.CreateObject("m");
  owner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
  Machine& machine = owner.AddComponent<Machine>();
  platform::Collider& other = world.CreateObject("other").AddComponent<platform::BoxCollider>();
  world.Step(3);
  // Called directly on the machine, because no state is there to receive them and the calls
  // themselves must be harmless.
  machine.OnTriggerBegin(other);
  machine.OnTriggerStay(other);
  machine.OnTriggerEnd(other);
  machine.OnCollisionBegin(platform::Collision{.collider = &other});
  machine.OnPointerClick();
  machine.OnDisable();
  EXPECT_FALSE(machine.StateName().has_value());
  // Nothing was kept for a state that comes later.
  machine.ChangeState(std::make_shared<Plain>(journal));
  world.Step();
  // One line for the single step after the change: neither the earlier steps nor the earlier
  // events are replayed.
  EXPECT_EQ(journal, (Journal{"plain.update"}));
}

TEST(StateMachine, JoinsTheLateLoopOnlyWhileItsStateHasALateStep) {
  Journal journal;
  platform::testing::TestWorld world;
  Machine& machine = world.CreateObject("m").AddComponent<Machine>();
  auto late = std::make_shared<Late>(journal);
  machine.ChangeState(std::make_shared<Plain>(journal));
  world.Step(2);
  machine.ChangeState(late);
  world.Step(3);
  EXPECT_EQ(late->lateSteps, 3);
  machine.ChangeState(std::make_shared<Plain>(journal));
  // Plain was current for no frame at all, so it adds nothing to the counts. The late count goes
  // from 3 to 5 over the next two steps.
  machine.RevertState();  // back to `late`, known only as a State here
  world.Step(2);
  EXPECT_EQ(late->lateSteps, 5);
  // Held as a State, so the declared type of the pointer does not reveal that the object has a
  // late step.
  std::shared_ptr<State> unknown = std::make_shared<Late>(journal);
  machine.ChangeState(unknown);
  world.Step();
  EXPECT_EQ(static_cast<Late&>(*unknown).lateSteps, 1);
  // Late updates through Plain as well: 2 + 3 + 2 + 1 = 8 frames, so no frame was lost or doubled
  // across the switches.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "plain.update"), 8);
}

}  // namespace
}  // namespace Korvane::Tools::States

namespace Korvane::Tools::States {
namespace {

// A base of some states that adds nothing the machine sees.
class Walking : public State {
 public:
  void OnStart() override {}
  void OnStop() override {}
};

// Counts its steps; known to the machine only through how it is handed over.
class Stepper : public Walking {
 public:
  std::string_view Name() const override { return "Stepper"; }
  void OnUpdate() override { ++updates; }
  void OnFixedUpdate() override { ++fixedSteps; }
  void OnLateUpdate() override { ++lateSteps; }
  int updates = 0;
  int fixedSteps = 0;
  int lateSteps = 0;
};

// One way of giving a state to the machine, with the number of physics steps expected from it.
struct Handover {
  const char* name;
  std::function<void(StateMachine&, std::shared_ptr<Stepper>)> handOver;
  int fixedSteps;  // of the five frames that follow, one physics step each
};

// Lets GoogleTest print the row's name when a case fails.
void PrintTo(const Handover& handover, std::ostream* out) {
  *out << handover.name;
}

class StateLoops : public ::testing::TestWithParam<Handover> {};

TEST_P(StateLoops, EveryStepReachesTheCurrentStateHoweverItWasHandedOver) {
  platform::testing::TestWorld world(0.02f);
  Machine& machine = world.CreateObject("m").AddComponent<Machine>();
  Journal journal;
  // Starting with a state that lacks these steps means the machine has to take them up when the
  // stepper arrives, instead of having them from the beginning.
  machine.ChangeState(std::make_shared<Plain>(journal));  // no physics or late step
  world.Step();
  auto stepper = std::make_shared<Stepper>();
  GetParam().handOver(machine, stepper);
  world.Step(5);
  EXPECT_EQ(stepper->updates, 5);
  EXPECT_EQ(stepper->fixedSteps, GetParam().fixedSteps);
  EXPECT_EQ(stepper->lateSteps, 5);
}

INSTANTIATE_TEST_SUITE_P(
    StateMachine, StateLoops,
    ::testing::Values(
        Handover{"AsItsOwnClass",
                 [](StateMachine& m, std::shared_ptr<Stepper> s) { m.ChangeState(s); }, 5},
        Handover{"AsAState",
                 [](StateMachine& m, std::shared_ptr<Stepper> s) {
                   // The conversion hides the Stepper type from the call, so its physics and late
                   // steps cannot be told from the argument's static type.
                   std::shared_ptr<State> base = s;
                   m.ChangeState(base);
                 },
                 5},
        Handover{"AsAnIntermediateBase",
                 [](StateMachine& m, std::shared_ptr<Stepper> s) {
                   std::shared_ptr<Walking> base = s;
                   m.ChangeState(base);
                 },
                 5},
        Handover{"ByRevertingToIt",
                 [](StateMachine& m, std::shared_ptr<Stepper> s) {
                   m.ChangeState(s);
                   // Moves the stepper into previousState, from where the revert fetches it. No
                   // frame passes in between, so all five steps still count.
                   m.ChangeState(nullptr);
                   m.RevertState();
                 },
                 5},
        // Followed from the machine's next frame step: the physics step before it is missed.
        Handover{"AssignedToTheField",
                 [](StateMachine& m, std::shared_ptr<Stepper> s) { m.currentState = s; }, 4}),
    [](const ::testing::TestParamInfo<Handover>& test) { return std::string(test.param.name); });

TEST(StateMachine, StateAssignedToAnEmptyMachineIsUpdated) {
  platform::testing::TestWorld world(0.02f);
  Machine& machine = world.CreateObject("m").AddComponent<Machine>();
  // Lets the machine go through a frame with no state, so the assignment below meets one that is
  // already running empty.
  world.Step();
  auto stepper = std::make_shared<Stepper>();
  machine.currentState = stepper;
  world.Step(3);
  EXPECT_EQ(stepper->updates, 3);
  EXPECT_EQ(stepper->lateSteps, 3);
  // Clearing the field directly ends the updates too; the next two frames must not reach the
  // stepper.
  machine.currentState = nullptr;
  world.Step(2);
  EXPECT_EQ(stepper->updates, 3);
  // Three frames were run with the stepper in place, but the physics step of the first came before
  // the machine noticed it: 3 - 1 = 2.
  EXPECT_EQ(stepper->fixedSteps, 2);
}

}  // namespace
}  // namespace Korvane::Tools::States
