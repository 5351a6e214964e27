#pragma once

namespace volley {

// What a run of the workload counted; exact for every configuration.
struct VolleyCounters {
  long long steps = 0;
  int spawned = 0;
  int hits = 0;
  int gatesHit = 0;  // gates hit at least once
  int expired = 0;
  int inFlight = 0;   // out of the pool at the end
  int peakLive = 0;   // the most out of the pool at once, counted before each physics test
  int poolGrown = 0;  // projectiles made after setup
};

}  // namespace volley
