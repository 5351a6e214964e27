/*
 * Builds small object trees in a test world and checks how component searches, activity, sibling
 * order and placement follow the parent links. The search tests share one Tree, whose six objects
 * each carry a marker with the object's own name, so a result can be compared as a list of names.
 * The placement tests build their own objects and compare with a tolerance, because rotations are
 * not exact in floats.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

struct Marker : Component {
  explicit Marker(std::string name) : id(std::move(name)) {}
  std::string id;
};
struct Other : Component {};

// root(m:root) ─ a(m:a) ─ a1(m:a1)
//              └ b (inactive, m:b) ─ b1(m:b1)
//              └ c(m:c)
struct Tree {
  // Members are initialized in declaration order, so each parent must be declared before its
  // children. The order of creation is also the sibling order that the tests expect.
  explicit Tree(World& world)
      : root(world.CreateObject("root")),
        a(world.CreateObject("a", &root)),
        a1(world.CreateObject("a1", &a)),
        b(world.CreateObject("b", &root)),
        b1(world.CreateObject("b1", &b)),
        c(world.CreateObject("c", &root)) {
    for (SceneObject* o : {&root, &a, &a1, &b, &b1, &c}) {
      o->AddComponent<Marker>(o->name);
    }
    // Only b's own flag is cleared. b1 keeps its flag set and is inactive through its parent
    // alone.
    b.SetActive(false);
  }
  SceneObject &root, &a, &a1, &b, &b1, &c;
};

std::vector<std::string> Ids(const std::vector<Marker*>& markers) {
  std::vector<std::string> ids;
  for (Marker* m : markers) {
    ids.push_back(m->id);
  }
  return ids;
}

TEST(Hierarchy, DescendantSearchIsDepthFirstFromTheObjectItself) {
  TestWorld world;
  Tree tree(world);
  // The inactive b cuts off its whole branch, so b1 is missing too.
  EXPECT_EQ(Ids(tree.root.FindComponentsInDescendants<Marker>()),
            (std::vector<std::string>{"root", "a", "a1", "c"}));
  EXPECT_EQ(Ids(tree.root.FindComponentsInDescendants<Marker>(Search::IncludeInactive)),
            (std::vector<std::string>{"root", "a", "a1", "b", "b1", "c"}));
  EXPECT_EQ(tree.root.FindComponentInDescendants<Marker>()->id, "root");
  // The filter applies to the start object as well: a search from the inactive b finds nothing
  // unless inactive objects are included.
  EXPECT_EQ(tree.b.FindComponentInDescendants<Marker>(), nullptr);
  EXPECT_EQ(tree.b.FindComponentInDescendants<Marker>(Search::IncludeInactive)->id, "b");
  EXPECT_EQ(tree.root.FindComponentInDescendants<Other>(), nullptr);
  // The search upwards also begins at the object itself. Below, c finds its own Other, while a1
  // finds none because c is not among its ancestors a and root.
  EXPECT_EQ(tree.a1.FindComponentInAncestors<Marker>()->id, "a1");
  tree.c.AddComponent<Other>();
  EXPECT_NE(tree.c.FindComponentInAncestors<Other>(), nullptr);
  EXPECT_EQ(tree.a1.FindComponentInAncestors<Other>(), nullptr);
}

TEST(Hierarchy, TheVisitOfDescendantsMeetsWhatTheSearchFindsInItsOrder) {
  TestWorld world;
  Tree tree(world);
  for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
    std::vector<Marker*> visited;
    tree.root.ForEachComponentInDescendants<Marker>(
        search, [&visited](Marker& marker) { visited.push_back(&marker); });
    EXPECT_EQ(Ids(visited), Ids(tree.root.FindComponentsInDescendants<Marker>(search)));
  }
}

TEST(Hierarchy, TheVisitOfTheSceneMeetsEveryRootInTheSearchOrder) {
  TestWorld world;
  Tree tree(world);
  // A root made after the tree, with a child of its own. The visit finishes the first root's
  // branch before it starts on this one.
  SceneObject& second = world.CreateObject("second");
  second.AddComponent<Marker>("second");
  world.CreateObject("second child", &second).AddComponent<Marker>("second child");
  const std::vector<std::pair<Search, std::vector<std::string>>> cases = {
      {Search::ActiveOnly, {"root", "a", "a1", "c", "second", "second child"}},
      {Search::IncludeInactive, {"root", "a", "a1", "b", "b1", "c", "second", "second child"}},
  };
  for (const auto& [search, expected] : cases) {
    std::vector<Marker*> visited;
    world.ForEachComponentInScene<Marker>(
        search, [&visited](Marker& marker) { visited.push_back(&marker); });
    EXPECT_EQ(Ids(visited), expected);
    EXPECT_EQ(Ids(world.FindComponentsInScene<Marker>(search)), expected);
  }
}

TEST(Hierarchy, ActiveInHierarchyAndSiblingOrder) {
  TestWorld world;
  Tree tree(world);
  EXPECT_FALSE(tree.b1.IsActiveInHierarchy());
  EXPECT_TRUE(tree.b1.IsActiveSelf());
  // The inactive b still takes a place among root's children: a is 0, b is 1, c is 2.
  EXPECT_EQ(tree.c.transform.SiblingIndex(), 2);
  tree.c.transform.SetAsFirstSibling();
  EXPECT_EQ(tree.root.transform.Child(0).Owner().name, "c");
  // Moving b1 from the inactive b to the active a makes it active without a change to its own
  // flag.
  tree.b1.transform.SetParent(&tree.a.transform);
  EXPECT_TRUE(tree.b1.IsActiveInHierarchy());
  EXPECT_EQ(tree.root.FindChild("a/b1"), &tree.b1);
  EXPECT_EQ(world.FindObject("b"), nullptr);  // inactive objects are not found by name
  EXPECT_EQ(world.FindObject("b1"), &tree.b1);
}

TEST(Hierarchy, ParentingKeepsOrDropsWorldPlacement) {
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  parent.transform.SetPosition({10, 0, 0});
  parent.transform.SetEuler({0, 90, 0});
  parent.transform.SetLocalScale({2, 2, 2});
  SceneObject& kept = world.CreateObject("kept");
  kept.transform.SetPosition({0, 0, 5});
  // With true, the world placement stays and the local values are worked out again: under a parent
  // of scale 2, a world scale of 1 needs a local scale of 0.5.
  kept.transform.SetParent(&parent.transform, true);
  EXPECT_TRUE(Approximately(kept.transform.Position(), Vec3(0, 0, 5), 1e-4f));
  EXPECT_TRUE(Approximately(kept.transform.LossyScale(), Vec3(1, 1, 1), 1e-4f));

  SceneObject& moved = world.CreateObject("moved");
  moved.transform.SetPosition({0, 0, 1});
  moved.transform.SetParent(&parent.transform, false);
  EXPECT_TRUE(Approximately(moved.transform.LocalPosition(), Vec3(0, 0, 1)));
  // Yaw +90 turns forward (+z) to the right (+x); scale 2 doubles the offset.
  EXPECT_TRUE(Approximately(moved.transform.Position(), Vec3(12, 0, 0), 1e-4f));
}

TEST(Hierarchy, AxesAndConversions) {
  TestWorld world;
  SceneObject& o = world.CreateObject("o");
  o.transform.SetPosition({1, 2, 3});
  o.transform.SetEuler({0, 90, 0});
  EXPECT_TRUE(Approximately(o.transform.Forward(), Vec3(1, 0, 0), 1e-5f));
  EXPECT_TRUE(Approximately(o.transform.Right(), Vec3(0, 0, -1), 1e-5f));
  EXPECT_TRUE(Approximately(o.transform.Up(), Vec3(0, 1, 0), 1e-5f));
  // The offset is along the object's own axes. After the yaw its +z is world +x, so x goes from 1
  // to 3.
  o.transform.TranslateLocal({0, 0, 2});
  EXPECT_TRUE(Approximately(o.transform.Position(), Vec3(3, 2, 3), 1e-5f));
  const Vec3 p{0.5f, -1.0f, 4.0f};
  EXPECT_TRUE(Approximately(o.transform.PointToLocal(o.transform.PointToWorld(p)), p, 1e-4f));
  EXPECT_TRUE(Approximately(o.transform.DirectionToWorld(kForward), o.transform.Forward()));
  // Pitch +90 turns forward down.
  o.transform.SetEuler({90, 0, 0});
  EXPECT_TRUE(Approximately(o.transform.Forward(), Vec3(0, -1, 0), 1e-5f));
}

TEST(Hierarchy, PlacementVersionMovesWithAncestors) {
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  SceneObject& child = world.CreateObject("child", &parent);
  // The position is read once before the parent moves, so a placement cached in the child would be
  // stale by the last check. The version has to change although only the parent was touched.
  const auto before = child.transform.PlacementVersion();
  (void)child.transform.Position();
  parent.transform.SetPosition({1, 0, 0});
  EXPECT_NE(child.transform.PlacementVersion(), before);
  EXPECT_TRUE(Approximately(child.transform.Position(), Vec3(1, 0, 0)));
}

TEST(Hierarchy, ParentingIntoOwnSubtreeIsRefused) {
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  SceneObject& child = world.CreateObject("child", &parent);
  // Accepting this would make a cycle with no root. The refused call must leave both parent links
  // as they were.
  parent.transform.SetParent(&child.transform);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &parent);
}

}  // namespace
}  // namespace platform
