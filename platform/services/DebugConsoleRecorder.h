#pragma once

#include "platform/services/DebugConsole.h"

namespace platform {

// The console for tests: counts how often it was really opened.
class DebugConsoleRecorder final : public DebugConsole {
 public:
  int OpenCount() const { return openCount_; }

 protected:
  void Open() override { ++openCount_; }

 private:
  int openCount_ = 0;
};

}  // namespace platform
