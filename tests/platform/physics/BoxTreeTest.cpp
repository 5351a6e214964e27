/*
 * Checks the box tree against a plain map that goes through the same inserts, moves and removals,
 * so that a search can be compared with a scan of all boxes. A second test bounds the height for
 * boxes that come in orderly rows or all on one spot, where a tree without balancing can grow
 * deep. The leaf number from Insert is the handle for Move and Remove, and the payload pointer is
 * what a search reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "platform/physics/BoxTree.h"

namespace platform {
namespace {

BoxTree::Box BoxAt(Vec3 centre, Vec3 half) {
  return {centre - half, centre + half};
}

// The first callback tells the search whether a box is worth entering, the second collects
// payloads. A set makes the result independent of the order in which the tree is walked.
std::set<void*> Touching(BoxTree& tree, const BoxTree::Box& box) {
  std::set<void*> found;
  tree.Search([&box](const BoxTree::Box& node) { return BoxTree::Meet(node, box); },
              [&found](void* payload) { found.insert(payload); });
  return found;
}

TEST(BoxTree, SearchFindsExactlyTheTouchingBoxesThroughInsertsMovesAndRemovals) {
  BoxTree tree;
  std::map<std::int32_t, BoxTree::Box> model;  // leaf -> its box
  // The elements' addresses serve as identities, so the vector must not grow later. A round
  // inserts at most once, so 6000 elements are enough for 6000 rounds.
  std::vector<int> payloads(6000);             // one for each insert
  std::size_t inserted = 0;
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-50.0f, 50.0f);
  std::uniform_real_distribution<float> size(0.1f, 4.0f);
  std::uniform_real_distribution<float> nudge(-1.0f, 1.0f);
  const auto randomBox = [&] {
    return BoxAt({place(random), place(random), place(random)},
                 {size(random), size(random), size(random)});
  };
  std::map<std::int32_t, void*> payloadOf;
  for (int round = 0; round < 6000; ++round) {
    const int action = static_cast<int>(random() % 4);
    // An empty model has no leaf to move or remove, so it inserts whatever the action. Once 400
    // boxes are in, action 0 goes to the other branch and becomes a jump, which caps the size.
    if (model.empty() || (action == 0 && model.size() < 400)) {
      void* payload = &payloads[inserted++];
      const BoxTree::Box box = randomBox();
      const std::int32_t leaf = tree.Insert(box, payload);
      model[leaf] = box;
      payloadOf[leaf] = payload;
    } else {
      auto it = std::next(model.begin(), static_cast<long>(random() % model.size()));
      if (action == 1) {
        tree.Remove(it->first);
        // The leaf number is read through `it`, so this must come before the model entry is erased
        // and `it` becomes invalid.
        payloadOf.erase(it->first);
        model.erase(it);
      } else {
        // Short moves (most moves) and jumps across the field.
        BoxTree::Box box = it->second;
        const Vec3 step = action == 2 ? Vec3(nudge(random), nudge(random), nudge(random))
                                      : Vec3(place(random), place(random), place(random));
        // Both corners take the same step, so the box keeps its size.
        box.min += step;
        box.max += step;
        tree.Move(it->first, box);
        it->second = box;
      }
    }
    // Probes in round 0 and each 50th round after it, 120 times in all, because each check scans
    // the whole model.
    if (round % 50 != 0) {
      continue;
    }
    const BoxTree::Box probe = randomBox();
    std::set<void*> expected;
    for (const auto& [leaf, box] : model) {
      if (BoxTree::Meet(box, probe)) {
        expected.insert(payloadOf[leaf]);
      }
    }
    ASSERT_EQ(Touching(tree, probe), expected) << "round " << round;
  }
  for (const auto& [leaf, box] : model) {
    EXPECT_TRUE(BoxTree::Holds(tree.Bounds(), box));
  }
}

TEST(BoxTree, StaysShallowWhateverOrderBoxesComeIn) {
  struct Case {
    const char* name;
    Vec3 (*centre)(int);
  };
  const Case cases[] = {
      {"rows of gates, front to back",
       [](int i) {
         // i / 10 is an integer division that gives the row: i = 23 stands at x 12, z 10.
         return Vec3(4.0f * static_cast<float>(i % 10), 1.0f, 5.0f * static_cast<float>(i / 10));
       }},
      {"a line along one axis", [](int i) { return Vec3(0.0f, 0.0f, static_cast<float>(i)); }},
      {"a pile on one spot", [](int) { return Vec3(0.0f, -1000.0f, 0.0f); }},
  };
  constexpr int kCount = 1000;
  // A tree balanced to within one level at every node is below 1.45 log2(n + 2) levels.
  const int mostLevels = static_cast<int>(1.45 * std::log2(kCount + 2.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxTree tree;
    std::vector<std::int32_t> leaves;
    for (int i = 0; i < kCount; ++i) {
      leaves.push_back(tree.Insert(BoxAt(c.centre(i), Vec3(0.5f)), nullptr));
    }
    EXPECT_LE(tree.Height(), mostLevels);
    // Every other leaf moves on to a place past the first thousand (leaf 2 to that of 1002), so
    // the height has to hold through moves as well as inserts. In the pile the place stays the
    // same.
    for (int i = 0; i < kCount; i += 2) {
      tree.Move(leaves[static_cast<std::size_t>(i)], BoxAt(c.centre(kCount + i), Vec3(0.5f)));
    }
    EXPECT_LE(tree.Height(), mostLevels);
  }
}

}  // namespace
}  // namespace platform
