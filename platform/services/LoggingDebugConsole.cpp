/*
 * Logs a line in place of opening anything, at most once, as Start calls Open only the first time.
 */
#include "platform/services/LoggingDebugConsole.h"

#include "platform/core/Log.h"

namespace platform {

void LoggingDebugConsole::Open() {
  LogInfo("Debug console started (no window to show it in)");
}

}  // namespace platform
