/*
 * Drives a MomentList through removals and additions, both between passes and in the middle of
 * one, and checks who is visited, in what order, and how many remain. Each case gets a fresh
 * fixture with eight joined components, makes its edits and returns the labels met in one pass as
 * a string.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MomentList.h"

namespace platform {
namespace {

class Named : public Component {
 public:
  char label = '?';
};

// Eight components a..h, all in one list in that order.
struct Fixture {
  Fixture() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      parts[i].label = static_cast<char>('a' + i);
      list.Add(parts[i]);
    }
  }
  // Labels are turned into indices by their distance from 'a', so 'c' gives 2. There is no range
  // check: only 'a' to 'h' may be passed.
  Named& operator[](char label) { return parts[static_cast<std::size_t>(label - 'a')]; }
  // One pass; `during` runs at each visit, after the visit is noted.
  std::string Pass(const std::function<void(Named&)>& during = {}) {
    std::string seen;
    list.ForEach([&](Component& c) {
      // This cast holds only while nothing but Named components are added to the list.
      Named& named = static_cast<Named&>(c);
      seen += named.label;
      if (during) {
        during(named);
      }
    });
    return seen;
  }

  // Declared before the list, so the components are built first and destroyed last, and outlive
  // the list they are in.
  std::array<Named, 8> parts;
  MomentList list{0};
};

struct Edit {
  const char* name;
  std::function<std::string(Fixture&)> run;  // returns the visits of the pass that counts
  std::string visited;
  std::size_t size;  // afterwards
};

void PrintTo(const Edit& edit, std::ostream* out) {
  *out << edit.name;
}

class MomentListEdits : public ::testing::TestWithParam<Edit> {};

TEST_P(MomentListEdits, KeepJoinOrderAndSkipWhatLeft) {
  Fixture f;
  EXPECT_EQ(GetParam().run(f), GetParam().visited);
  EXPECT_EQ(f.list.Size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    MomentList, MomentListEdits,
    ::testing::Values(Edit{"RemovedBetweenPasses",
                           [](Fixture& f) {
                             f.list.Remove(f['b']);
                             f.list.Remove(f['g']);
                             return f.Pass();
                           },
                           "acdefh", 6},
                      Edit{"RejoinedGoesLast",
                           [](Fixture& f) {
                             f.list.Remove(f['a']);
                             f.list.Add(f['a']);
                             f.list.Add(f['a']);  // already in: no second entry
                             return f.Pass();
                           },
                           "bcdefgha", 8},
                      Edit{"MostRemovedBetweenPasses",
                           [](Fixture& f) {
                             // Six of eight leave, which keeps f and h, and c then rejoins behind
                             // them. The result of the first pass is dropped, so the one compared
                             // runs on a list that has already been passed over since the edits.
                             for (char c : std::string("abcdeg")) {
                               f.list.Remove(f[c]);
                             }
                             f.list.Remove(f['g']);  // not in any more: nothing happens
                             f.list.Add(f['c']);
                             f.Pass();
                             return f.Pass();
                           },
                           "fhc", 3},
                      Edit{"RemovedAheadDuringAPass",
                           [](Fixture& f) {
                             // c is noted before it removes itself, so it still appears in the
                             // result. e is removed before its turn and is skipped, which leaves
                             // seven visits but a size of 6.
                             return f.Pass([&f](Named& n) {
                               if (n.label == 'c') {
                                 f.list.Remove(f['c']);
                                 f.list.Remove(f['e']);
                               }
                             });
                           },
                           "abcdfgh", 6},
                      Edit{"JoinedDuringAPassWaitsForTheNext",
                           [](Fixture& f) {
                             f.list.Remove(f['h']);
                             // h is out when this pass starts and joins at its first visit. Only
                             // the following pass is compared, where h comes last again.
                             f.Pass([&f](Named& n) {
                               if (n.label == 'a') {
                                 f.list.Add(f['h']);
                               }
                             });
                             return f.Pass();
                           },
                           "abcdefgh", 8},
                      Edit{"EveryoneRemoved",
                           [](Fixture& f) {
                             for (Named& n : f.parts) {
                               f.list.Remove(n);
                             }
                             return f.Pass();
                           },
                           "", 0}),
    [](const ::testing::TestParamInfo<Edit>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform
