/*
 * Passes only the first Start on to Open; the flag is set beforehand, so a Start from inside Open
 * does nothing.
 */
#include "platform/services/DebugConsole.h"

namespace platform {

void DebugConsole::Start() {
  if (started_) {
    return;
  }
  started_ = true;
  Open();
}

}  // namespace platform
