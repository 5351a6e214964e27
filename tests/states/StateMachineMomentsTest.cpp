/*
 * Checks that physics, pointer and lifetime events of a scene object reach the state its machine
 * currently holds. A parameterized test builds a fresh Scene, lets one Delivery drive it through
 * real world steps, and compares the journal with the expected lines. The Listener state writes
 * that journal and keeps just the first arrival of each line, so the comparison covers which
 * events came and in what order they first appeared, not how often. Events come from actual
 * colliders, bodies and pointer samples rather than from direct calls on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerRaySource.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/TestWorld.h"
#include "states/StateMachine.h"

namespace Korvane::Tools::States {
namespace {

using Journal = std::vector<std::string>;

// Notes each operation the machine forwards (other than the loop steps) the first time it
// arrives, with the other collider's object where there is one.
class Listener : public State {
 public:
  // Keeps a reference, so the journal has to outlive the state and the machine that holds it.
  explicit Listener(Journal& journal) : journal_(journal) {}
  std::string_view Name() const override { return "Listener"; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}
  void OnOverlapEnter(platform::Collider& other) override { Note("OverlapEnter", other); }
  void OnOverlapStay(platform::Collider& other) override { Note("OverlapStay", other); }
  void OnOverlapExit(platform::Collider& other) override { Note("OverlapExit", other); }
  void OnContactEnter(const platform::Collision& c) override { Note("ContactEnter", c.Other()); }
  void OnContactStay(const platform::Collision& c) override { Note("ContactStay", c.Other()); }
  void OnContactExit(const platform::Collision& c) override { Note("ContactExit", c.Other()); }
  void OnDisabled() override { Note("Disabled"); }
  void OnDestroyed() override { Note("Destroyed"); }
  void OnPressDown() override { Note("PressDown"); }
  void OnPressDrag() override { Note("PressDrag"); }
  void OnHoverEnter() override { Note("HoverEnter"); }
  void OnHoverExit() override { Note("HoverExit"); }
  void OnHoverStay() override { Note("HoverStay"); }
  void OnPressUp() override { Note("PressUp"); }
  void OnPressClick() override { Note("PressClick"); }

 private:
  // Stay, drag and hover events can repeat on many steps. Dropping lines already present keeps the
  // expected journal independent of the step count, but it also means a repeated Enter or Exit
  // would not show up here.
  void Note(const std::string& line) {
    if (std::find(journal_.begin(), journal_.end(), line) == journal_.end()) {
      journal_.push_back(line);
    }
  }
  // The object's name is part of the line, so the same event from two differently named objects is
  // noted twice.
  void Note(const char* what, platform::Collider& other) {
    Note(std::string(what) + " " + other.Owner().name);
  }
  Journal& journal_;
};

// A concrete type of its own to add as a component; the behaviour under test is all inherited.
struct Machine : StateMachine {};

// Moves its object in each physics step by a fixed velocity.
class Mover : public platform::Component {
 public:
  explicit Mover(platform::Vec3 velocity) : velocity_(velocity) {}
  void OnPhysicsStep() override {
    // With 0.02 second frames a velocity of 10 gives 0.2 units per step.
    Owner().transform.TranslateWorld(velocity_ * GetWorld().Time().frameTime);
  }

 private:
  platform::Vec3 velocity_;
};

// A pointer ray straight down at a point of the ground, pressed or not.
class Pointer : public platform::PointerRaySource {
 public:
  platform::PointerSample Sample() const override { return sample; }
  void At(float x, bool pressed) {
    // The ray starts at height 10 and points down, so x alone decides whether it meets the box at
    // the origin. The sample stays in force until the next call.
    sample = {.present = true,
              .ray = {.origin = {x, 10, 0}, .direction = {0, -1, 0}},
              .pressed = pressed};
  }
  platform::PointerSample sample;
};

// One physics step per frame; the machine's object is a one-unit box at the origin.
struct Scene {
  // Runs after the members below are initialized, so the world, the owner and the machine already
  // exist. The listener is set before any step and so is present for the first event.
  Scene() {
    world.AddSystem<platform::PhysicsWorld>();
    world.SetService<platform::PointerRaySource>(pointer);
    owner.AddComponent<platform::BoxCollider>();
    std::shared_ptr<State> listener = std::make_shared<Listener>(journal);
    machine.ChangeState(listener);
  }
  platform::SceneObject& Box(std::string name, platform::Vec3 position, platform::Vec3 size,
                             bool trigger) {
    platform::SceneObject& box = world.CreateObject(std::move(name));
    box.transform.SetPosition(position);
    box.AddComponent<platform::BoxCollider>(
        platform::BoxCollider::Def{.size = size, .trigger = trigger});
    return box;
  }

  // Declared before the world and therefore destroyed after it: events sent while the world is
  // torn down still find a live journal.
  Journal journal;
  platform::testing::TestWorld world{0.02f};
  std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
  platform::SceneObject& owner = world.CreateObject("Runner");
  Machine& machine = owner.AddComponent<Machine>();
};

// One row of the table: the name becomes the test's suffix, drive produces the events, and
// forwarded is the exact journal expected, in order of first arrival.
struct Delivery {
  const char* name;
  std::function<void(Scene&)> drive;
  Journal forwarded;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// object's raw bytes.
void PrintTo(const Delivery& delivery, std::ostream* out) {
  *out << delivery.name;
}

class StateMachineMoments : public ::testing::TestWithParam<Delivery> {};

TEST_P(StateMachineMoments, ReachTheCurrentState) {
  Scene scene;
  GetParam().drive(scene);
  EXPECT_EQ(scene.journal, GetParam().forwarded);
}

INSTANTIATE_TEST_SUITE_P(
    StateMachine, StateMachineMoments,
    ::testing::Values(Delivery{"Trigger",
                               [](Scene& s) {
                                 // The gate spans z 2.5 to 3.5 and the runner's box reaches 0.5
                                 // ahead of its centre, so they overlap while the centre is
                                 // between 2 and 4. At 0.2 per step, 60 steps carry it to 12, well
                                 // past the exit.
                                 s.Box("Gate", {0, 0, 3}, platform::Vec3(1), true);
                                 s.owner.AddComponent<platform::RigidBody>(
                                     platform::RigidBody::Def{.kinematic = true});
                                 s.owner.AddComponent<Mover>(platform::Vec3(0, 0, 10));
                                 s.world.Step(60);
                               },
                               {"OverlapEnter Gate", "OverlapStay Gate", "OverlapExit Gate"}},
                      Delivery{"Collision",
                               [](Scene& s) {
                                 // The floor's top is at -3 + 0.5 = -2.5, so the box has to fall
                                 // two units before its underside touches.
                                 s.Box("Floor", {0, -3, 0}, {10, 1, 10}, false);
                                 s.owner.AddComponent<platform::RigidBody>();
                                 s.world.Step(120);  // falls onto the floor and rests there
                                 // Lifting the box far above the floor ends the contact; the steps
                                 // after it let the physics world report the exit.
                                 s.owner.transform.SetPosition({0, 20, 0});
                                 s.world.Step(2);
                               },
                               {"ContactEnter Floor", "ContactStay Floor", "ContactExit Floor"}},
                      Delivery{"Pointer",
                               [](Scene& s) {
                                 // The five samples are: over the box, pressed, moved while
                                 // pressed, released, and away. At 0.2 the ray still hits the box,
                                 // whose half width is 0.5, so the release counts as a click; at 5
                                 // it misses and the hover ends.
                                 for (auto [x, pressed] :
                                      {std::pair{0.0f, false}, std::pair{0.0f, true},
                                       std::pair{0.2f, true}, std::pair{0.2f, false},
                                       std::pair{5.0f, false}}) {
                                   s.pointer->At(x, pressed);
                                   s.world.Step();
                                 }
                               },
                               {"HoverEnter", "HoverStay", "PressDown", "PressDrag", "PressUp",
                                "PressClick", "HoverExit"}},
                      Delivery{"DisableAndDestroy",
                               [](Scene& s) {
                                 s.world.Step();
                                 s.machine.SetEnabled(false);
                                 // Enabling again must forward nothing, and the state must still
                                 // be attached to hear of the destruction.
                                 s.machine.SetEnabled(true);
                                 s.world.DestroyNow(s.owner);
                               },
                               {"Disabled", "Destroyed"}}),
    [](const ::testing::TestParamInfo<Delivery>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Korvane::Tools::States
