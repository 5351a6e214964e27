/*
 * Puts one piece of the level on a runner in a test world and checks what the runner's tally
 * counted. The runner's state is fixed by name before the tally is added, and the piece arrives a
 * step later, so each case pairs one state with one kind of contact. The table holds both sides of
 * the rule: the state in which a piece counts and one in which the same piece must leave the tally
 * untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/balance/RunTally.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "level_objects/Money.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/TestWorld.h"
#include "states/StateMachine.h"

namespace app {
namespace {

using platform::SceneObject;

// A state that only has a name: the tally reads nothing else of it.
class NamedState : public Korvane::Tools::States::State {
 public:
  explicit NamedState(std::string name) : name_(std::move(name)) {}
  // The view points into name_, so it is good only while this state lives.
  std::string_view Name() const override { return name_; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}

 private:
  std::string name_;
};

class RunnerMachine : public Korvane::Tools::States::StateMachine {};

enum class Piece { Obstacle, Money, Capsule };

struct TallyCase {
  const char* name;
  const char* state;
  Piece piece;
  int obstacleHits;
  int pickups;
  int pickupMoney;
  // Empty means that no finish row may be recorded, which differs from a row whose id is 0.
  std::optional<int> stopRow;
};

class RunTallyTest : public ::testing::TestWithParam<TallyCase> {
 protected:
  platform::testing::TestWorld world;

  SceneObject& Runner() {
    SceneObject& runner = world.CreateObject("Runner");
    runner.tag = "Player";
    runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
    runner.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    runner.AddComponent<RunnerMachine>().ChangeState(
        std::make_shared<NamedState>(GetParam().state));
    return runner;
  }

  // The piece, on the runner, as the run meets it.
  void Place(Piece piece) {
    // Each kind of piece must set this, because the shared line after the switch dereferences it
    // to add the collider.
    SceneObject* touched = nullptr;
    switch (piece) {
      case Piece::Obstacle:
        touched = &world.CreateObject("Saw");
        touched->tag = "Obstacle";
        break;
      case Piece::Money:
        touched = &world.CreateObject("Coin");
        touched->tag = "Money";
        // The fraction is there to be dropped: the table expects 5 from 5.9, so rounding to 6
        // would fail.
        touched->AddComponent<Korvane::Money>().moneyCount = 5.9f;
        break;
      case Piece::Capsule: {
        SceneObject& row = world.CreateObject("Row");
        // The slot id sits on the row and not on the capsule below it, so the expected stopRow of
        // 4 has to come from the parent.
        row.AddComponent<Korvane::FinishSlot>().slotId = 4;
        touched = &world.CreateObject("Capsule", &row);
        touched->AddComponent<Korvane::FinishCapsule>();
        break;
      }
    }
    touched->AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
  }
};

TEST_P(RunTallyTest, CountsWhatTheStateActsOn) {
  SceneObject& runner = Runner();
  const RunTally& tally = runner.AddComponent<RunTally>();
  // One step without the piece, so that the contact begins when the tally is already on the
  // runner.
  world.Step();
  Place(GetParam().piece);
  // The piece stays on the runner for three steps, yet a case expects 1 at most: a contact that
  // lasts must not be counted again.
  world.Step(3);
  EXPECT_EQ(tally.obstacleHits, GetParam().obstacleHits);
  EXPECT_EQ(tally.pickups, GetParam().pickups);
  EXPECT_EQ(tally.pickupMoney, GetParam().pickupMoney);
  EXPECT_EQ(tally.stopRow, GetParam().stopRow);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, RunTallyTest,
    ::testing::Values(
        TallyCase{"AnObstacleRunInto", "Move", Piece::Obstacle, 1, 0, 0, {}},
        TallyCase{"MoneyPickedUpAtItsWholeWorth", "Move", Piece::Money, 0, 1, 5, {}},
        TallyCase{"TheCapsuleThatStopped", "Stop", Piece::Capsule, 0, 0, 0, 4},
        TallyCase{"NoObstacleInTheTunnel", "CircularMovement", Piece::Obstacle, 0, 0, 0, {}},
        TallyCase{"NoMoneyBeforeTheStart", "Idle", Piece::Money, 0, 0, 0, {}},
        TallyCase{"NoCapsuleWhileRunning", "Move", Piece::Capsule, 0, 0, 0, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
