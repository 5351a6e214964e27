/*
 * Logs each changed volume to two decimals, so 0.456 shows as 0.46.
 */
#include "platform/services/LoggingAudioVolume.h"

#include "platform/core/Log.h"

namespace platform {

void LoggingAudioVolume::Apply(float volume) {
  LogDebug("Master volume: {:.2f}", volume);
}

}  // namespace platform
