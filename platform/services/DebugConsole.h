#pragma once

namespace platform {

// The in-game developer console. Starting it is one-way for the run; later calls do nothing.
class DebugConsole {
 public:
  virtual ~DebugConsole() = default;

  void Start();
  bool IsStarted() const { return started_; }

 protected:
  // Called once, by the first Start.
  virtual void Open() = 0;

 private:
  bool started_ = false;
};

}  // namespace platform
