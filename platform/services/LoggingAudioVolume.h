#pragma once

#include "platform/services/AudioVolume.h"

namespace platform {

// The volume setting where there is no audio output (headless, tests): kept, and each change a
// debug line.
class LoggingAudioVolume final : public AudioVolume {
 protected:
  void Apply(float volume) override;
};

}  // namespace platform
