#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// What one level played by the bot cost, frame by frame.
struct LevelRunFigures {
  // Simulation time of every frame from the level's load to the success panel, in µs.
  std::vector<double> frameMicros;
  // Heap allocations inside the steady frames: every frame after the level's first second.
  long long steadyAllocations = 0;
  int steadyFrames = 0;
  // Steady frames that allocated at all.
  int allocatingFrames = 0;
  // The first frame (from the load) that allocated, or -1.
  int firstAllocatingFrame = -1;
  std::size_t mostObjects = 0;
  std::size_t mostContacts = 0;
  double meanContacts = 0.0;
  bool reachedPanel = false;
};

// Plays one level in a HeadlessGame with the program's bot playing through taps and drags, from
// the start screen through the run and the finish area until the success panel is up and the
// bot would claim the wheel. Only the world's frames are timed; the bot's looks at the scene
// between them are not.
class LevelRun {
 public:
  // At most four minutes of game time for the level (a stuck bot ends the run there).
  static constexpr int kMostFrames = 4 * 60 * 60;
  static constexpr int kWarmFrames = 60;

  // `level` counts from 1.
  static LevelRunFigures Play(int level, std::uint64_t seed);
};

}  // namespace bench
