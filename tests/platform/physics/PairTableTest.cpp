/*
 * Checks the pair table against a std::map through a long random run, then checks that the contact
 * book can forget one id and keep the pairs of others. Ids are passed in both orders throughout,
 * since a pair is the same whichever id comes first.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "platform/physics/ContactBook.h"
#include "platform/physics/PairTable.h"

namespace platform {
namespace {

// Each round toggles one pair. 61 ids make 1830 pairs, so 20000 rounds visit each about ten times
// on average.
TEST(PairTable, AgreesWithAnOrderedMapThroughManyAddsAndRemovals) {
  PairTable table;
  std::map<std::pair<std::uint32_t, std::uint32_t>, bool> model;
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> id(0, 60);
  for (int round = 0; round < 20000; ++round) {
    std::uint32_t a = id(random);
    std::uint32_t b = id(random);
    if (a == b) {
      continue;
    }
    // minmax returns references to a and b, which live until the round ends; the map stores
    // copies.
    const auto key = std::minmax(a, b);
    const std::size_t found = table.Find(a, b);
    ASSERT_EQ(found != PairTable::kNone, model.contains(key));
    if (found == PairTable::kNone) {
      table.Add(b, a, ContactKind::Trigger);
      model[key] = true;
    } else {
      table.RemoveAt(found);
      model.erase(key);
    }
    ASSERT_EQ(table.Size(), model.size());
  }
  for (const auto& [key, unused] : model) {
    const std::size_t index = table.Find(key.second, key.first);
    ASSERT_NE(index, PairTable::kNone);
    // Added as (b, a), yet the smaller id is stored first.
    EXPECT_EQ(table.At(index).first, key.first);
  }
}

TEST(ContactBook, ForgettingAnIdEndsExactlyItsPairs) {
  ContactBook book;
  book.BeginStep();
  for (std::uint32_t other : {2u, 3u, 4u}) {
    EXPECT_EQ(book.Record(1, other, ContactKind::Trigger), ContactBook::Touch::Began);
  }
  // This pair does not involve id 1, so it must survive Forget and count as Stayed in the next
  // step.
  book.Record(2, 3, ContactKind::Solid);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ended;
  book.Forget(1, [&](std::uint32_t a, std::uint32_t b, ContactKind) { ended.emplace_back(a, b); });

  EXPECT_EQ(ended.size(), 3u);
  EXPECT_EQ(book.PairCount(), 1u);
  book.BeginStep();
  EXPECT_EQ(book.Record(3, 2, ContactKind::Solid), ContactBook::Touch::Stayed);
}

}  // namespace
}  // namespace platform
