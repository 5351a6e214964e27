/*
 * Checks which world World::Current() names, and where the free log calls write, while two worlds
 * are alive. Outside every frame the current world is the latest created that still exists; while
 * a world does work of its own, the calls go to that world. Each way of starting such work is a
 * table row that acts on the older world, after which the test looks for the row's line in both
 * logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

struct Teardown {
  const char* name;
  bool firstCreatedDiesFirst;
};

void PrintTo(const Teardown& teardown, std::ostream* out) {
  *out << teardown.name;
}

class RunningWorld : public ::testing::TestWithParam<Teardown> {};

TEST_P(RunningWorld, IsTheLatestThatStillExists) {
  auto first = std::make_unique<TestWorld>();
  auto second = std::make_unique<TestWorld>();
  EXPECT_EQ(World::Current(), second.get());

  // These refer to the owning pointers, so the reset below destroys the chosen world itself. With
  // false the second world dies and Current must fall back to the first; with true the first dies
  // and Current must stay on the second.
  std::unique_ptr<TestWorld>& doomed = GetParam().firstCreatedDiesFirst ? first : second;
  std::unique_ptr<TestWorld>& survivor = GetParam().firstCreatedDiesFirst ? second : first;
  doomed.reset();
  EXPECT_EQ(World::Current(), survivor.get());
  LogWarning("heard by {}", "the survivor");
  EXPECT_TRUE(survivor->Log().Contains(LogLevel::Warning, "heard by the survivor"));

  survivor.reset();
  EXPECT_EQ(World::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(World, RunningWorld,
                         ::testing::Values(Teardown{"ReverseOfCreation", false},
                                           Teardown{"OrderOfCreation", true}),
                         [](const ::testing::TestParamInfo<Teardown>& test) {
                           return std::string(test.param.name);
                         });

// Logs through the free calls, as game code does; may run another world's frame inside its own.
class Chatter : public Component {
 public:
  // Not owned. Null makes a frame log its plain line; otherwise a whole frame of that world runs
  // first.
  World* inner = nullptr;

  void OnCreate() override { LogWarning("created"); }
  void OnFrame() override {
    if (inner != nullptr) {
      inner->RunFrame(0.01f);
      // Reaches the right log only if the end of the inner frame brings back the world that was
      // running before it, rather than the newest one.
      LogWarning("after the inner frame");
    } else {
      LogWarning("frame");
    }
  }
};

// With two live worlds, what the older one runs logs into the older one, not into the newest.
TEST(RunningWorld, TheFreeLogCallsWriteToTheWorldThatRunsNotTheNewest) {
  struct Way {
    const char* name;
    void (*run)(TestWorld& older, TestWorld& newer);
    const char* line;
  };
  const Way ways[] = {
      {"a component added outside a frame",
       [](TestWorld& older, TestWorld&) { older.CreateObject("c").AddComponent<Chatter>(); },
       "created"},
      {"a frame",
       [](TestWorld& older, TestWorld&) {
         Chatter& chatter = older.CreateObject("c").AddComponent<Chatter>();
         // Creating the component has already logged "created", so the recent lines are cleared
         // before the frame under test.
         older.Log().ClearRecent();
         older.Step();
         EXPECT_TRUE(chatter.IsAlive());
       },
       "frame"},
      {"a scene load",
       [](TestWorld& older, TestWorld&) {
         older.Scenes().Add("scene", [](World&) { LogWarning("scene built"); });
         older.LoadSceneNow(0);
       },
       "scene built"},
      {"a template copy",
       [](TestWorld& older, TestWorld&) {
         const TemplateRef recipe = MakeTemplate("thing", [](World& w) -> SceneObject& {
           LogWarning("copied");
           return w.CreateObject("thing");
         });
         older.Copy(*recipe);
       },
       "copied"},
      {"a frame that runs the newer world's frame inside it",
       [](TestWorld& older, TestWorld& newer) {
         // The pointer is set after OnCreate has run. The newer world gets no Chatter, so its own
         // frame adds no line that could be mistaken for this one.
         older.CreateObject("c").AddComponent<Chatter>().inner = &newer;
         older.Step();
       },
       "after the inner frame"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // A new pair for each row keeps lines of earlier rows out of the logs. The order of the two
    // declarations makes `newer` the newest world.
    TestWorld older;
    TestWorld newer;
    way.run(older, newer);
    EXPECT_TRUE(older.Log().Contains(LogLevel::Warning, way.line));
    EXPECT_FALSE(newer.Log().Contains(LogLevel::Warning, way.line));
    EXPECT_EQ(World::Current(), &newer);  // outside every frame: the newest again
  }
}

}  // namespace
}  // namespace platform
