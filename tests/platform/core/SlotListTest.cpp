/*
 * Runs the same checks over both storage modes of SlotList: which numbers Acquire hands out, how a
 * generation tells one use of a slot from the next, and whether a value stays under its number
 * while the list grows. The typed suite covers what both modes share; a separate test compares
 * addresses, which it does for the stable mode alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SlotList.h"

namespace platform {
namespace {

// A value that owns memory, so a slot that is not emptied on release would show (and leak).
struct Entry {
  std::string name;
  std::unique_ptr<int> payload;
};

template <class List>
class SlotListTest : public ::testing::Test {};

using Storages = ::testing::Types<SlotList<Entry, SlotStorage::Contiguous>,
                                  SlotList<Entry, SlotStorage::Stable>>;
TYPED_TEST_SUITE(SlotListTest, Storages);

TYPED_TEST(SlotListTest, ReleasedSlotsComeBackEmptyLastReleasedFirstWithANewGeneration) {
  TypeParam list;
  const std::uint32_t a = list.Acquire();
  const std::uint32_t b = list.Acquire();
  const std::uint32_t c = list.Acquire();
  EXPECT_EQ(std::vector<std::uint32_t>({a, b, c}), std::vector<std::uint32_t>({0, 1, 2}));
  EXPECT_EQ(list.Generation(b), 1u);
  list[b] = {"b", std::make_unique<int>(2)};

  // b goes back first and a second, so a must be handed out before b, and only when both are in
  // use again does the next Acquire open slot 3.
  list.Release(b);
  list.Release(a);
  EXPECT_EQ(list.Count(), 1u);
  // Size still counts the two released slots, while Count has dropped to the one in use.
  EXPECT_EQ(list.Size(), 3u);
  EXPECT_EQ(list.Generation(b), 2u);

  EXPECT_EQ(list.Acquire(), a);
  EXPECT_EQ(list.Acquire(), b);
  EXPECT_TRUE(list[b].name.empty());
  EXPECT_EQ(list[b].payload, nullptr);
  EXPECT_EQ(list.Acquire(), 3u);
  EXPECT_EQ(list.Count(), 4u);
}

TYPED_TEST(SlotListTest, ExpiringMovesTheGenerationOnAndKeepsTheSlotInUse) {
  TypeParam list;
  const std::uint32_t slot = list.Acquire();
  list[slot].name = "kept";
  list.Expire(slot);
  EXPECT_EQ(list.Generation(slot), 2u);
  EXPECT_EQ(list[slot].name, "kept");
  EXPECT_EQ(list.Count(), 1u);
  list.Release(slot);
  EXPECT_EQ(list.Generation(slot), 3u);  // a number read at any earlier time no longer matches
}

TYPED_TEST(SlotListTest, ValuesKeepTheirSlotsAcrossGrowth) {
  TypeParam list;
  constexpr std::uint32_t kMany = 1000;  // several doublings
  for (std::uint32_t i = 0; i < kMany; ++i) {
    list[list.Acquire()].name = std::to_string(i);
  }
  EXPECT_GE(list.Capacity(), kMany);
  // The stride samples eleven slots, 0, 97 and so on up to 970, after all growth is done.
  for (std::uint32_t i = 0; i < kMany; i += 97) {
    EXPECT_EQ(list[i].name, std::to_string(i));
  }
}

TEST(StableSlotList, AValueNeverMovesWhileOthersAreAdded) {
  SlotList<Entry, SlotStorage::Stable> list;
  const std::uint32_t first = list.Acquire();
  const Entry* address = &list[first];
  for (int i = 0; i < 500; ++i) {
    list.Acquire();
  }
  EXPECT_EQ(&list[first], address);
  // Slots 39 and 40 have to lie in one block for this to hold, so a block boundary at 40 would
  // break the check.
  EXPECT_EQ(&list[40], &list[39] + 1);  // within a block, slots follow each other
}

}  // namespace
}  // namespace platform
