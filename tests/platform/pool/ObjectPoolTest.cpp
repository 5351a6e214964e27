/*
 * Runs an object pool through spawning, returning, warming up and scene loads, and checks which
 * object comes back, where it stands and what its components are told. The fixture's template
 * builds a root with one child, each with a component that writes its moments to a shared journal,
 * so a test can compare their exact order. `Counts` shows the bookkeeping: instances created, out
 * and idle. Delays are in game time, and the test world advances a sixtieth of a second a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/MissingReference.h"
#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// Writes the moments that matter to a pooled object into a shared journal.
class Journal : public Component {
 public:
  // Keeps a reference to `lines`, so that vector must outlive the component, including the disable
  // it may hear at teardown.
  Journal(std::vector<std::string>& lines, std::string label)
      : lines_(lines), label_(std::move(label)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnSpawned() override { Note("spawned"); }
  void OnReturned() override { Note("returned"); }

 private:
  void Note(const char* moment) { lines_.push_back(label_ + ":" + moment); }
  std::vector<std::string>& lines_;
  std::string label_;
};

// Members are built in the order declared, and `pool` needs `world`, so keep `world` above it.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() : pool(world.AddSystem<ObjectPool>(world)) {
    // The builder runs for each new instance, not here: the first spawn finds only its own lines
    // in the journal. It captures `this`, so the template must not be used after the fixture is
    // gone.
    bullet = MakeTemplate("Bullet", [this](World& w) -> SceneObject& {
      SceneObject& root = w.CreateObject("Bullet");
      root.transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
      root.AddComponent<Journal>(journal, "root");
      w.CreateObject("Trail", &root).AddComponent<Journal>(journal, "trail");
      return root;
    });
  }

  // Empties the journal as it reads it, so the next check sees only the moments since this call.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  ObjectPool& pool;
  TemplateRef bullet;
};

TEST_F(PoolTest, HandsBackTheSameObjectWithNotificationsInOrder) {
  SceneObject& first = pool.Spawn(bullet, {5.0f, 0.0f, 0.0f}, kIdentityRotation);
  EXPECT_EQ(first.name, "Bullet(Clone)");
  EXPECT_EQ(first.transform.Position(), Vec3(5.0f, 0.0f, 0.0f));
  // Each object is created and enabled before the next, root first, but the spawned calls wait
  // until the whole tree runs. A handler can therefore rely on its children being ready.
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"root:create", "root:enable", "trail:create", "trail:enable",
                                      "root:spawned", "trail:spawned"}));

  pool.Return(first);
  EXPECT_FALSE(first.IsActiveSelf());
  // The returned calls come first, while everything is still active, and the disables follow.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"root:returned", "trail:returned",
                                                     "root:disable", "trail:disable"}));

  SceneObject& again = pool.Spawn(bullet, {0.0f, 0.0f, 9.0f}, kIdentityRotation);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.transform.Position(), Vec3(0.0f, 0.0f, 9.0f));
  // Reuse enables the tree again but creates nothing, so set-up done in `OnCreate` is not
  // repeated.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"root:enable", "trail:enable", "root:spawned",
                                                     "trail:spawned"}));
  EXPECT_EQ(pool.Counts(bullet).created, 1);
}

TEST_F(PoolTest, SpawnUnderParentRestoresTheTemplatePlacement) {
  SceneObject& tunnel = world.CreateObject("Tunnel");
  tunnel.transform.SetPosition({0.0f, 0.0f, 100.0f});
  // Given a parent and no position, the spawn uses the template's local placement: (1, 2, 3) below
  // the tunnel, which is z 103 in the world.
  SceneObject& spark = pool.Spawn(bullet, &tunnel);
  EXPECT_EQ(spark.Parent(), &tunnel);
  EXPECT_EQ(spark.transform.LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));

  // Position and scale are spoilt on purpose, since the next spawn has to undo whatever a user did
  // to the instance.
  spark.transform.SetLocalPosition({7.0f, 7.0f, 7.0f});
  spark.transform.SetLocalScale(Vec3(0.0f));
  pool.Return(spark);
  EXPECT_EQ(spark.Parent(), nullptr);  // survives the tunnel's destruction while pooled

  SceneObject& again = pool.Spawn(bullet, &tunnel);
  EXPECT_EQ(&again, &spark);
  EXPECT_EQ(again.transform.LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(again.transform.LocalScale(), Vec3(1.0f));
}

// At 60 steps a second, 0.5 s falls due at step 30. After 29 steps, or 0.483 s, the object is
// still out.
TEST_F(PoolTest, TimedReturnFallsDueAfterTheDelayInGameTime) {
  SceneObject& shot = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  pool.Return(shot, 0.5f);
  world.Step(29);
  EXPECT_TRUE(shot.IsActiveSelf());
  world.Step();
  EXPECT_FALSE(shot.IsActiveSelf());
  EXPECT_EQ(pool.Counts(bullet).idle, 1);
}

TEST_F(PoolTest, TimedReturnLapsesWhenTheObjectIsDestroyedMeanwhile) {
  SceneObject& shot = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  pool.Return(shot, 0.5f);
  // From the next step on `shot` refers to a destroyed object, so the test asks only the pool
  // about it. The pending return must neither touch the object nor put it among the idle ones.
  world.Destroy(shot);
  world.Step(60);
  const PoolCounts counts = pool.Counts(bullet);
  EXPECT_EQ(counts.out, 0);
  EXPECT_EQ(counts.idle, 0);
  SceneObject& next = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  EXPECT_TRUE(next.IsActiveInHierarchy());
  // `created` still includes the destroyed instance, so the replacement makes it 2.
  EXPECT_EQ(pool.Counts(bullet).created, 2);
}

// The timer is set during the first spawn, and the object is then returned and spawned again
// before it runs out. When step 30 passes, the old timer must not take the object from its new
// user.
TEST_F(PoolTest, TimedReturnBelongsToTheSpawnItWasAskedIn) {
  SceneObject& shot = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  pool.Return(shot, 0.5f);
  pool.Return(shot);
  SceneObject& again = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  // The case means something only if the same object came back, hence the assertion that stops the
  // test.
  ASSERT_EQ(&again, &shot);
  world.Step(60);
  EXPECT_TRUE(again.IsActiveSelf());
}

// Parking moves an instance down to the park height and leaves it active; x and z stay where it
// was returned. Spawn and return then bring no enable or disable, only the spawned and returned
// calls.
TEST_F(PoolTest, ParkingKeepsReturnedInstancesActiveBelowTheWorld) {
  pool.Configure(bullet, {.returnStyle = ReturnStyle::Park, .parkHeight = -1000.0f});
  EXPECT_EQ(pool.WarmUp(bullet, 2), 2);
  TakeJournal();
  SceneObject& shot = pool.Spawn(bullet, {4.0f, 1.0f, 8.0f}, kIdentityRotation);
  pool.Return(shot);
  EXPECT_TRUE(shot.IsActiveInHierarchy());
  EXPECT_EQ(shot.transform.Position(), Vec3(4.0f, -1000.0f, 8.0f));
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"root:spawned", "trail:spawned",
                                                     "root:returned", "trail:returned"}));
  EXPECT_EQ(pool.Counts(bullet).created, 2);
}

// Where its object stands when it starts running: where a collider on it joins its physics.
class EnablePlace : public Component {
 public:
  explicit EnablePlace(std::vector<Vec3>& places) : places_(places) {}
  void OnEnable() override { places_.push_back(Owner().transform.Position()); }

 private:
  std::vector<Vec3>& places_;
};

// Warm instances are laid out from the template's own position, one unit apart, 64 to a row in x
// and then a step in z. Instance 65 is the second of the second row: x is 1 + 65 % 64 = 2 and z is
// 3 + 65 / 64 = 4. They must be in place before they are enabled, as that is when the position is
// recorded.
TEST(PoolParking, WarmInstancesStartOnTheirOwnSpotsBelowTheWorld) {
  std::vector<Vec3> places;  // outlives the world, whose instances point to it
  const TemplateRef shot = MakeTemplate("Shot", [&places](World& w) -> SceneObject& {
    SceneObject& root = w.CreateObject("Shot");
    root.transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    root.AddComponent<EnablePlace>(places);
    return root;
  });
  TestWorld world;
  ObjectPool& pool = world.AddSystem<ObjectPool>(world);
  pool.Configure(shot, {.returnStyle = ReturnStyle::Park, .parkHeight = -1000.0f});

  // 66 is enough to fill the first row and put two instances in the next.
  EXPECT_EQ(pool.WarmUp(shot, 66), 66);

  ASSERT_EQ(places.size(), 66u);
  EXPECT_EQ(places[0], Vec3(1.0f, -1000.0f, 3.0f));
  EXPECT_EQ(places[1], Vec3(2.0f, -1000.0f, 3.0f));
  EXPECT_EQ(places[63], Vec3(64.0f, -1000.0f, 3.0f));
  EXPECT_EQ(places[65], Vec3(2.0f, -1000.0f, 4.0f));
}

TEST_F(PoolTest, WarmInstancesAreCreatedAndPutAwayWithoutNotifications) {
  EXPECT_EQ(pool.WarmUp(bullet, 3), 3);
  // The argument is the number to have, not the number to add: three exist already, so asking for
  // two makes none.
  EXPECT_EQ(pool.WarmUp(bullet, 2), 0);
  EXPECT_EQ(TakeJournal().back(), "trail:disable");
  for (int i = 0; i < 3; ++i) {
    pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  }
  const PoolCounts counts = pool.Counts(bullet);
  EXPECT_EQ(counts.created, 3);
  EXPECT_EQ(counts.out, 3);
  EXPECT_EQ(counts.idle, 0);
}

TEST_F(PoolTest, ReturningAnObjectNoPoolMadeDestroysItWithAWarning) {
  SceneObject& stray = world.CreateObject("Stray");
  pool.Return(stray);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "'Stray'"));
  // The object outlives the call and goes during the next step. After that the reference is dead,
  // so the world is searched by name.
  EXPECT_TRUE(stray.IsAlive());  // the ordinary end-of-frame destruction
  world.Step();
  EXPECT_EQ(world.FindObject("Stray"), nullptr);
}

TEST_F(PoolTest, ReturningTwiceIsRefused) {
  SceneObject& shot = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  pool.Return(shot);
  TakeJournal();
  // The second return changes nothing but the log. Were the object listed as idle twice, two later
  // spawns could share it.
  pool.Return(shot);
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "already back"));
  EXPECT_EQ(pool.Counts(bullet).idle, 1);
}

TEST_F(PoolTest, SceneLoadEmptiesThePools) {
  world.Scenes().Add("boot", [](World&) {});
  SceneObject& shot = pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  pool.Return(shot, 1.0f);
  world.LoadSceneNow(0);
  // The return was due after 60 steps, so 90 go past it: the load must drop pending returns along
  // with the instances.
  world.Step(90);
  EXPECT_EQ(pool.Counts(bullet).created, 0);
  pool.Spawn(bullet, Vec3(0.0f), kIdentityRotation);
  EXPECT_EQ(pool.Counts(bullet).created, 1);
}

// The builder keeps the pointer and not a copy of the text, so `name` must live as long as the
// template; the callers pass literals.
TemplateRef Fruit(const char* name) {
  return MakeTemplate(name, [name](World& w) -> SceneObject& { return w.CreateObject(name); });
}

TEST(PoolTemplates, APoolKeepsItsTemplateSoANewTemplateGetsAPoolOfItsOwn) {
  TestWorld world;
  world.Scenes().Add("next", [](World&) {});
  ObjectPool& pool = world.AddSystem<ObjectPool>(world);
  TemplateRef apple = Fruit("Apple");
  // Watches the template without keeping it alive, so it shows when the last real owner lets go.
  const std::weak_ptr<const Template> appleAlive = apple;
  // Leaves an idle apple behind, which a mixed-up pool would hand out as a banana.
  pool.Return(pool.Spawn(apple, Vec3(0.0f), kIdentityRotation));
  apple.reset();  // the caller lets go; the pool still holds it, so nothing takes its address
  EXPECT_FALSE(appleAlive.expired());

  const TemplateRef banana = Fruit("Banana");
  EXPECT_EQ(pool.Spawn(banana, Vec3(0.0f), kIdentityRotation).name, "Banana(Clone)");
  EXPECT_EQ(pool.Spawn(banana, Vec3(0.0f), kIdentityRotation).name, "Banana(Clone)");
  EXPECT_EQ(pool.Counts(banana).created, 2);

  world.LoadSceneNow(0);  // a scene load lets go of every pool and so of their templates
  EXPECT_TRUE(appleAlive.expired());
}

// Spawning and warming up throw before making anything, which the object count confirms, while
// `Counts` accepts an empty template and reports zeros.
TEST(PoolTemplates, AnEmptyTemplateIsAMissingReference) {
  TestWorld world;
  ObjectPool& pool = world.AddSystem<ObjectPool>(world);
  const TemplateRef none;
  EXPECT_THROW(pool.Spawn(none, Vec3(0.0f), kIdentityRotation), MissingReference);
  EXPECT_THROW(pool.WarmUp(none, 3), MissingReference);
  EXPECT_EQ(pool.Counts(none).created, 0);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

}  // namespace
}  // namespace platform
