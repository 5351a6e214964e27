#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/feedback/SoundOutput.h"

namespace app {

class AudioMixer;
class SoundBank;

// Plays the sound bank's synthesized sounds through the mixer, by the names feedback players
// give. An unknown name is reported once, then skipped quietly.
class SynthSoundOutput final : public platform::SoundOutput {
 public:
  SynthSoundOutput(const SoundBank& sounds, AudioMixer& mixer) : sounds_(sounds), mixer_(mixer) {}

  void PlaySound(std::string_view name, float volume) override;

 private:
  const SoundBank& sounds_;
  AudioMixer& mixer_;
  std::vector<std::string> reported_;
};

}  // namespace app
