/*
 * Checks the order of stages within one frame by letting a world system and a component write to
 * the same journal. A single step must give the system's animation, the component's late callback,
 * the system's after-late stage and then drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class StageRecorder : public WorldSystem {
 public:
  explicit StageRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void Animate(World&, const Clock&) override { journal_.push_back("animate"); }
  void AfterLateFrame(World&, const Clock&) override { journal_.push_back("after-late"); }
  void Draw(World&) override { journal_.push_back("draw"); }

 private:
  std::vector<std::string>& journal_;
};

class LateRecorder : public Component {
 public:
  explicit LateRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnLateFrame() override { journal_.push_back("late"); }

 private:
  std::vector<std::string>& journal_;
};

TEST(SystemStages, AfterLateFrameRunsBetweenLateStepsAndDrawing) {
  TestWorld world;
  // Both recorders keep a reference to this vector, which is destroyed before the world, so they
  // may write only while frames run.
  std::vector<std::string> journal;
  world.AddSystem<StageRecorder>(journal);
  world.CreateObject("late").AddComponent<LateRecorder>(journal);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"animate", "late", "after-late", "draw"}));
}

}  // namespace
}  // namespace platform
