/*
 * Looks a name up in the bank and passes its samples to the mixer, remembering in reported_ the
 * names it has already warned about.
 */
#include "app/audio/SynthSoundOutput.h"

#include <algorithm>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "platform/core/Log.h"

namespace app {

void SynthSoundOutput::PlaySound(std::string_view name, float volume) {
  const std::span<const float> samples = sounds_.Find(name);
  if (!samples.empty()) {
    mixer_.Play(samples, volume);
    return;
  }
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    // Stores a copy, since the view's text may not outlast this call.
    reported_.emplace_back(name);
    platform::LogWarning("no sound named '{}'", name);
  }
}

}  // namespace app
