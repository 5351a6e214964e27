// Runs one configuration of the volley workload and prints its result line. Heap allocations
// per steady-state frame (after the first 60) go to stderr, so stdout holds only the line.
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/support/AllocationCounter.h"
#include "bench/volley/workload/VolleyConfig.h"
#include "bench/volley/workload/VolleyRules.h"
#include "bench/volley/workload/VolleyWorkload.h"

namespace {

constexpr int kWarmFrames = 60;

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time during a run cannot distort the result.
double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Peak resident memory in kB, or -1 where /proc does not say.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The prefix is six characters long, so substr(6) leaves the padded number and its unit; stol
    // skips the padding and stops at the unit.
    if (line.starts_with("VmHWM:")) {
      try {
        return std::stol(line.substr(6));
      } catch (const std::exception&) {
        return -1;
      }
    }
  }
  return -1;
}

// Writes to stderr and returns 2 for main to use as its exit status, so a wrong call leaves stdout
// empty. The names come from the table, so a new configuration shows up here by itself.
int Usage(const char* program) {
  std::string names;
  for (const volley::VolleyConfig& config : volley::VolleyConfigs()) {
    names += names.empty() ? "" : "|";
    names += config.name;
  }
  std::fprintf(stderr, "usage: %s %s\n", program, names.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return Usage(argv[0]);
  }
  const volley::VolleyConfig* config = volley::FindVolleyConfig(argv[1]);
  if (config == nullptr) {
    return Usage(argv[0]);
  }

  // Setup is timed apart from the frames: setup_ms covers building the workload, wall_ms the frame
  // loop alone.
  const Clock::time_point setupStart = Clock::now();
  volley::VolleyWorkload workload(*config);
  const Clock::time_point start = Clock::now();
  long long warmAllocations = 0;
  while (workload.FramesRun() < volley::kFrames) {
    workload.RunFrame();
    // Relies on RunFrame advancing the count by one. If 60 were stepped over, warmAllocations
    // would stay 0 and setup allocations would count as steady ones.
    if (workload.FramesRun() == kWarmFrames) {
      warmAllocations = bench::AllocationCount();
    }
  }
  const Clock::time_point end = Clock::now();
  // Read before the results are gathered and printed, so that their allocations stay out of the
  // figure.
  const long long steadyAllocations = bench::AllocationCount() - warmAllocations;

  const volley::VolleyCounters counters = workload.Counters();
  const double wallMs = MillisecondsBetween(start, end);
  // The name is a string_view, which promises no terminating zero, hence the explicit length. A
  // wall time of 1500 ms over 3000 frames prints as 500.00 us per frame.
  std::printf(
      "volley name=%.*s W=%d G=%d T=%d frames=%d steps=%lld wall_ms=%.1f us_per_frame=%.2f "
      "peak_live=%d hits=%d gates_hit=%d spawned=%d expired=%d in_flight=%d pool_grown=%d "
      "setup_ms=%.1f vmhwm_kb=%ld\n",
      static_cast<int>(config->name.size()), config->name.data(), config->weapons, config->gates,
      config->decor, workload.FramesRun(), counters.steps, wallMs,
      1000.0 * wallMs / workload.FramesRun(), counters.peakLive, counters.hits, counters.gatesHit,
      counters.spawned, counters.expired, counters.inFlight, counters.poolGrown,
      MillisecondsBetween(setupStart, start), PeakResidentKb());
  // 3000 frames less the 60 warm ones leave 2940 to divide by.
  const int steadyFrames = volley::kFrames - kWarmFrames;
  std::fprintf(stderr, "volley name=%.*s steady_allocations=%lld allocs_per_frame=%.3f\n",
               static_cast<int>(config->name.size()), config->name.data(), steadyAllocations,
               static_cast<double>(steadyAllocations) / steadyFrames);
  return 0;
}
