/*
 * Sets the mixer's master volume once at construction and again on each Apply.
 */
#include "app/audio/MixerVolume.h"

#include "app/audio/AudioMixer.h"

namespace app {

MixerVolume::MixerVolume(AudioMixer& mixer) : mixer_(mixer) {
  mixer_.SetMasterVolume(MasterVolume());
}

void MixerVolume::Apply(float volume) {
  mixer_.SetMasterVolume(volume);
}

}  // namespace app
