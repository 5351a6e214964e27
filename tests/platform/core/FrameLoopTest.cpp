/*
 * Pins down when components receive their moments and when objects and scenes come and go. Most
 * tests attach a Recorder, which writes label and moment into a journal, then step a TestWorld and
 * compare the journal with the expected order. Creation and enabling happen at once outside a
 * build and after it inside one, while start waits for the next frame. Clearing the journal
 * between phases keeps the earlier moments out of the next comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// Records every moment it receives into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override { Note("frame"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnLateFrame() override { Note("late"); }

 private:
  void Note(const char* moment) { journal_.push_back(label_ + ":" + moment); }
  // Held by reference, so the journal has to outlive the world. The tests declare it before the
  // TestWorld, which makes the world go first at the end of the test.
  std::vector<std::string>& journal_;
  std::string label_;
};

class Idle : public Component {};

TEST(FrameLoop, MomentsRunInFrameOrder) {
  std::vector<std::string> journal;
  // A frame of 0.02 s is as long as one physics step, so exactly one physics moment falls into the
  // first frame.
  TestWorld world(0.02f);
  world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:physics", "a:frame", "a:late"}));
}

TEST(FrameLoop, SceneCreationRunsAfterBuildInCreationOrderAndStartsBeforeFirstFrame) {
  std::vector<std::string> journal;
  TestWorld world;
  std::vector<std::string> seenDuringBuild;
  world.Scenes().Add("boot", [](World&) {});
  world.Scenes().Add("game", [&](World& w) {
    w.CreateObject("first").AddComponent<Recorder>(journal, "first");
    SceneObject& second = w.CreateObject("second");
    second.AddComponent<Recorder>(journal, "second");
    w.CreateObject("child", &second).AddComponent<Recorder>(journal, "child");
    // Copies the journal while the build is still running; the copy has to be empty because
    // creation moments wait until the build function returns.
    seenDuringBuild = journal;
  });
  world.LoadSceneNow(1);
  EXPECT_TRUE(seenDuringBuild.empty());
  EXPECT_EQ(journal, (std::vector<std::string>{"first:create", "first:enable", "second:create",
                                               "second:enable", "child:create", "child:enable"}));
  journal.clear();
  world.Step();
  // Stops the test here if entries are missing, since the lines below index the journal directly.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "first:start");
  EXPECT_EQ(journal[1], "second:start");
  EXPECT_EQ(journal[2], "child:start");
}

// Creates an object with a recorder from inside its first frame.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
  void OnFrame() override {
    if (!spawned_) {
      spawned_ = true;
      GetWorld().CreateObject("late").AddComponent<Recorder>(journal_, "late");
      // Noted after AddComponent returns, so its place behind the late entries shows that create
      // and enable ran inside that call.
      journal_.push_back("spawned");
    }
  }

 private:
  std::vector<std::string>& journal_;
  bool spawned_ = false;
};

TEST(FrameLoop, ObjectCreatedDuringPlayIsCreatedAtOnceAndStartsNextFrame) {
  std::vector<std::string> journal;
  TestWorld world(0.01f);  // no physics step in the first frame
  world.CreateObject("spawner").AddComponent<Spawner>(journal);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable", "spawned"}));
  journal.clear();
  // Two frames of 0.01 s add up to one physics step of 0.02 s, which is why late:physics appears
  // in this frame.
  world.Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"late:start", "late:physics", "late:frame", "late:late"}));
}

TEST(FrameLoop, EndOfFrameDestructionAndReferences) {
  std::vector<std::string> journal;
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  SceneObject& child = world.CreateObject("child", &parent);
  child.AddComponent<Recorder>(journal, "child");
  Ref<SceneObject> parentRef(parent);
  Ref<SceneObject> childRef(child);
  Ref<SceneObject> never;
  world.Destroy(parent);
  // Destroy merely marks the object, so it and its children stay usable until the frame ends.
  EXPECT_TRUE(childRef.IsAlive());
  journal.clear();
  world.Step();
  EXPECT_EQ(journal.back(), "child:destroy");
  EXPECT_FALSE(parentRef.IsAlive());
  EXPECT_FALSE(childRef.IsAlive());
  // A reference whose object is gone still counts as held, unlike one that was never set, although
  // Get returns null.
  EXPECT_TRUE(childRef.IsHeld());
  EXPECT_FALSE(never.IsHeld());
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(FrameLoop, DelayedDestructionWaitsGameTime) {
  TestWorld world(0.1f);
  Ref<SceneObject> doomed(world.CreateObject("doomed"));
  world.Destroy(*doomed, 0.35f);
  // Three frames make 0.3 s, short of the 0.35 s delay; the fourth reaches 0.4 s and the object
  // goes.
  world.Step(3);
  EXPECT_TRUE(doomed.IsAlive());
  world.Step();
  EXPECT_FALSE(doomed.IsAlive());
}

TEST(FrameLoop, DestroyNowReportsGoneAtOnceAndDeliversMoments) {
  std::vector<std::string> journal;
  TestWorld world;
  SceneObject& object = world.CreateObject("x");
  Recorder& recorder = object.AddComponent<Recorder>(journal, "x");
  Ref<Recorder> ref(recorder);
  world.DestroyNow(object);
  EXPECT_FALSE(ref.IsAlive());
  // There is no start entry because the world was never stepped, yet disable still comes before
  // destroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"x:create", "x:enable", "x:disable", "x:destroy"}));
}

TEST(FrameLoop, InactiveObjectGetsNoFrameStepsAndIsCreatedOnFirstActivation) {
  std::vector<std::string> journal;
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // Added under an inactive parent, the component is not even created until the parent is switched
  // on.
  world.CreateObject("child", &parent).AddComponent<Recorder>(journal, "child");
  world.Step(3);
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child:create", "child:enable"}));
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
}

TEST(FrameLoop, ReloadByBuildIndexReplacesEveryObject) {
  TestWorld world;
  int builds = 0;
  world.Scenes().Add("game", [&](World& w) {
    ++builds;
    w.CreateObject("root");
    w.CreateObject("other");
  });
  world.LoadSceneNow(0);
  Ref<SceneObject> old(*world.FindObject("root"));
  world.LoadScene(0);
  EXPECT_TRUE(old.IsAlive());  // deferred to the end of the frame
  world.Step();
  EXPECT_FALSE(old.IsAlive());
  EXPECT_EQ(builds, 2);
  // Two objects and not four: the reload removes the old pair before the count is taken.
  EXPECT_EQ(world.ObjectCount(), 2u);
  EXPECT_NE(world.FindObject("root"), nullptr);
}

TEST(FrameLoop, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
  TestWorld world;
  world.CreateObject("kept");
  world.LoadScene(7);
  world.Step();
  EXPECT_NE(world.FindObject("kept"), nullptr);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "build index 7"));
}

TEST(FrameLoop, PhysicsStepsFollowGameTimeAndZeroStepPauses) {
  TestWorld world(1.0f / 60.0f);
  world.Step(3000);
  // 3000 frames of 1/60 s are 50 s, and 50 s in steps of 0.02 s give 2500. The exact number leaves
  // no room for a step lost to rounding.
  EXPECT_EQ(world.Time().physicsStepCount, 2500u);

  world.Time().timeScale = 0.5f;
  world.Step(60);
  // One second of frames at half speed is 0.5 s of game time, hence 25 more steps.
  EXPECT_EQ(world.Time().physicsStepCount, 2525u);

  // A step of zero would never use up the elapsed time, so it has to mean no steps at all.
  world.Time().fixedStep = 0.0f;
  world.Step(10);
  EXPECT_EQ(world.Time().physicsStepCount, 2525u);
}

TEST(FrameLoop, FrameTimeIsClampedAndScaled) {
  TestWorld world(1.0f);
  world.Time().timeScale = 2.0f;
  world.Step();
  // The frame of 1 s is first cut to 1/3 s and then doubled by the time scale. Scaling before the
  // cut would give 1/3 instead of 2/3.
  EXPECT_FLOAT_EQ(world.Time().frameTime, 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(world.Time().unscaledFrameTime, 1.0f);
}

class Thrower : public Component {
 public:
  void OnFrame() override {
    // Counted before the throw, so the number tells how often the call was entered.
    ++frames;
    throw std::runtime_error("boom");
  }
  int frames = 0;
};

TEST(FrameLoop, AnExceptionAbortsOnlyThatCall) {
  std::vector<std::string> journal;
  TestWorld world;
  Thrower& thrower = world.CreateObject("t").AddComponent<Thrower>();
  // Created after the thrower, so its frame entries show that the pass goes on past the exception.
  world.CreateObject("r").AddComponent<Recorder>(journal, "r");
  world.Step(2);
  EXPECT_EQ(thrower.frames, 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:frame"), 2);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "boom"));
}

TEST(FrameLoop, DisabledComponentIsSkippedAndResumes) {
  std::vector<std::string> journal;
  TestWorld world;
  Recorder& recorder = world.CreateObject("r").AddComponent<Recorder>(journal, "r");
  world.Step();
  recorder.SetEnabled(false);
  // Cleared after the component is switched off, so what the journal holds next comes from the
  // step alone.
  journal.clear();
  world.Step();
  EXPECT_TRUE(journal.empty());
  recorder.SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal.front(), "r:enable");
  // The component already started in the first step, and switching it back on must not start it
  // again.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:start"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:frame"), 1);
}

TEST(FrameLoop, TemplateCopiesAreNamedCreatedAfterBuildAndPlaced) {
  std::vector<std::string> journal;
  TestWorld world;
  TemplateRef gate = MakeTemplate("Gate", [&](World& w) -> SceneObject& {
    SceneObject& root = w.CreateObject("whatever");
    root.AddComponent<Recorder>(journal, "root");
    w.CreateObject("visual", &root).AddComponent<Recorder>(journal, "visual");
    // Checked while the copy is being built. It holds for the first copy alone, since a second one
    // would find the entries of the first.
    EXPECT_TRUE(journal.empty());
    return root;
  });
  SceneObject& parent = world.CreateObject("level");
  parent.transform.SetPosition({0, 0, 10});
  SceneObject& copy = world.Copy(*gate, Vec3(1, 2, 3), kIdentityRotation, &parent);
  EXPECT_EQ(copy.name, "Gate(Clone)");
  EXPECT_EQ(copy.Parent(), &parent);
  // The position given to Copy is in world space: under a parent at z 10, the local z becomes -7.
  EXPECT_TRUE(Approximately(copy.transform.Position(), Vec3(1, 2, 3)));
  EXPECT_EQ(journal, (std::vector<std::string>{"root:create", "root:enable", "visual:create",
                                               "visual:enable"}));
  TemplateRef sameLooking =
      MakeTemplate("Gate", [](World& w) -> SceneObject& { return w.CreateObject("x"); });
  // Templates compare by identity, so an equal name does not make them equal.
  EXPECT_NE(gate, sameLooking);
  world.Resources().Add("Levels/Level 3", gate);
  EXPECT_EQ(world.Resources().Find<Template>("Levels/Level 3"), gate);
  EXPECT_EQ(world.Resources().Find<Template>("Levels/Level 4"), nullptr);
  EXPECT_EQ(world.Resources().FindAll<Template>("Levels").size(), 1u);
}

}  // namespace
}  // namespace platform
