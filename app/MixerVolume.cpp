/*
 * Passes each volume it is given straight to the mixer as its master volume.
 */
#include "app/MixerVolume.h"

#include "app/AudioMixer.h"

namespace app {

void MixerVolume::Apply(float volume) {
  mixer_.SetMasterVolume(volume);
}

}  // namespace app
