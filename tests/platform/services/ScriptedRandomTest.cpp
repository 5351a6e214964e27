/*
 * Checks that scripted random answers come from separate int and float queues, clamped into the
 * requested range.
 */
#include <gtest/gtest.h>

#include "platform/services/ScriptedRandom.h"

namespace platform {
namespace {

TEST(ScriptedRandom, AnswersTheQueueClampedIntoTheRange) {
  ScriptedRandom random;
  random.QueueInt(7);
  random.QueueInt(12);
  random.QueueFloat(2.5f);
  random.QueueFloat(-1.0f);
  random.QueueFloat(0.25f);

  EXPECT_EQ(random.Range(0, 10), 7);
  // 12 becomes 9 because an int range excludes its high end.
  EXPECT_EQ(random.Range(0, 10), 9);
  // The int queue is empty by now, so the answer is the low bound.
  EXPECT_EQ(random.Range(3, 10), 3);
  EXPECT_EQ(random.Range(0.0f, 5.0f), 2.5f);
  EXPECT_EQ(random.Range(0.0f, 5.0f), 0.0f);
  EXPECT_EQ(random.Value(), 0.25f);
  EXPECT_EQ(random.Value(), 0.0f);
}

}  // namespace
}  // namespace platform
