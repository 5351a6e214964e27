#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The game's sounds, synthesized once at start-up so the program needs no sound files: mono
// samples in -1..1 at kSampleRate. Feedback players name them: level_start, level_win,
// level_lose, run_stop, coin, shot, hit, gate, gate_bad, obstacle, pop, whoosh, upgrade,
// level_up, tick, click, impact (an obstacle's weight), cheer (the finish) and music (an 8 s
// loop that the game plays again at each loop's end).
class SoundBank {
 public:
  static constexpr int kSampleRate = 48000;

  SoundBank();

  // Empty when no sound has that name.
  std::span<const float> Find(std::string_view name) const;
  std::vector<std::string_view> Names() const;

 private:
  struct Sound {
    std::string name;
    std::vector<float> samples;
  };

  std::vector<Sound> sounds_;
};

}  // namespace app
