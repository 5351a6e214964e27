#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The game's sounds, synthesized once at start-up so the program needs no sound files: mono
// samples in -1..1 at kSampleRate. The names are the ones content gives its feedback players.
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
