/*
 * Maps each level event to a fixed name; a value outside the three enumerators falls through to
 * "level_event".
 */
#include "platform/services/Analytics.h"

namespace platform {

std::string_view LevelEventName(LevelEvent event) {
  switch (event) {
    case LevelEvent::Started:
      return "level_started";
    case LevelEvent::Completed:
      return "level_completed";
    case LevelEvent::Failed:
      return "level_failed";
  }
  return "level_event";
}

}  // namespace platform
