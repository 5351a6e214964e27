#pragma once

#include "platform/services/AudioVolume.h"

namespace app {

class AudioMixer;

// The game's master volume setting, applied to the mixer that feeds the sound output.
class MixerVolume final : public platform::AudioVolume {
 public:
  // Puts the mixer at this service's volume, so the two agree before the first change.
  explicit MixerVolume(AudioMixer& mixer);

 protected:
  void Apply(float volume) override;

 private:
  AudioMixer& mixer_;
};

}  // namespace app
