#include <gtest/gtest.h>

#include "bench/volley/workload/VolleyConfig.h"
#include "bench/volley/workload/VolleyRules.h"
#include "bench/volley/workload/VolleyWorkload.h"

namespace volley {
namespace {

// The typical configuration's counters are exact: a change to objects, the pool, tweens or
// trigger moments that alters the workload's behaviour shows up here.
TEST(VolleyWorkload, TypicalRunCountsExactly) {
  const VolleyConfig* typical = FindVolleyConfig("typical");
  ASSERT_NE(typical, nullptr);
  VolleyWorkload workload(*typical);
  workload.RunToEnd();

  const VolleyCounters counted = workload.Counters();
  EXPECT_EQ(workload.FramesRun(), kFrames);
  EXPECT_EQ(counted.steps, 2500);
  EXPECT_EQ(counted.spawned, 250);
  EXPECT_EQ(counted.hits, 250);
  EXPECT_EQ(counted.gatesHit, 29);
  EXPECT_EQ(counted.expired, 0);
  EXPECT_EQ(counted.inFlight, 0);
  EXPECT_EQ(counted.peakLive, 3);
  EXPECT_EQ(counted.poolGrown, 0);
}

}  // namespace
}  // namespace volley
