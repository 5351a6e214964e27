/*
 * Checks a reference to a scene object whose target is alive, destroyed or was never set. A
 * missing target reads as null but throws when dereferenced, and the last test shows what such a
 * throw does inside the frame loop: it ends that one callback with a logged error, and the
 * component is called again next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/MissingReference.h"
#include "platform/core/Ref.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

struct Missing {
  const char* name;
  std::function<Ref<SceneObject>(TestWorld&)> make;
  // Stays true after the target is destroyed, so IsHeld tells a lost target from one never set.
  // Get cannot, as it is null for both.
  bool held;
};

void PrintTo(const Missing& missing, std::ostream* out) {
  *out << missing.name;
}

class MissingTarget : public ::testing::TestWithParam<Missing> {};

TEST_P(MissingTarget, GetIsNullAndDereferenceThrows) {
  TestWorld world;
  const Ref<SceneObject> ref = GetParam().make(world);
  EXPECT_EQ(ref.IsHeld(), GetParam().held);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW((void)ref->name, MissingReference);
  EXPECT_THROW((void)*ref, MissingReference);
}

INSTANTIATE_TEST_SUITE_P(
    Ref, MissingTarget,
    ::testing::Values(Missing{"NothingHeld", [](TestWorld&) { return Ref<SceneObject>(); }, false},
                      Missing{"TargetDestroyed",
                              [](TestWorld& w) {
                                Ref<SceneObject> ref = w.CreateObject("gone");
                                w.DestroyNow(*ref);
                                return ref;
                              },
                              true}),
    [](const ::testing::TestParamInfo<Missing>& test) { return std::string(test.param.name); });

TEST(Ref, LiveTargetDereferences) {
  TestWorld world;
  Ref<SceneObject> ref = world.CreateObject("here");
  EXPECT_EQ(ref->name, "here");
  EXPECT_EQ(&*ref, ref.Get());
}

// Follows a reference every frame, as game code does with a designer-set reference.
class Follower : public Component {
 public:
  void OnFrame() override {
    // Counted before the dereference, so frames in which the next line throws are included.
    ++frames;
    Owner().transform.SetPosition(target->transform.Position());
  }
  Ref<SceneObject> target;
  int frames = 0;
};

TEST(Ref, MissingTargetAbortsOnlyTheMomentThatUsesIt) {
  TestWorld world;
  Follower& follower = world.CreateObject("follower").AddComponent<Follower>();
  follower.target = world.CreateObject("leader");
  world.Step();
  world.DestroyNow(*follower.target);
  // One good frame came before and two follow without the leader: frames reaches 3, and the two
  // failures log one error each.
  world.Step(2);
  EXPECT_EQ(follower.frames, 3);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "OnFrame on 'follower'"));
}

}  // namespace
}  // namespace platform
