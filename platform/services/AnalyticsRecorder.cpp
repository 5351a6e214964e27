/*
 * Appends each event with its level, so Events() lists them in sending order.
 */
#include "platform/services/AnalyticsRecorder.h"

namespace platform {

void AnalyticsRecorder::Send(LevelEvent event, int level) {
  events_.push_back({event, level});
}

}  // namespace platform
