/*
 * Appends each volume Apply receives, so setting an unchanged volume adds no entry.
 */
#include "platform/services/AudioVolumeRecorder.h"

namespace platform {

void AudioVolumeRecorder::Apply(float volume) {
  applied_.push_back(volume);
}

}  // namespace platform
