#pragma once

#include "platform/services/DebugConsole.h"

namespace platform {

// The console where nothing can show it (headless, tests): starting it is a log line.
class LoggingDebugConsole final : public DebugConsole {
 protected:
  void Open() override;
};

}  // namespace platform
