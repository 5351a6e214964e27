#pragma once

#include "platform/core/World.h"

namespace platform::testing {

// A world for tests: quiet log (lines are still kept for assertions) and a fixed frame time,
// so every run steps exactly the same frames.
class TestWorld : public World {
 public:
  explicit TestWorld(float frameTime = 1.0f / 60.0f);

  void Step(int frames = 1);
  // Runs whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);
  float FrameTime() const { return frameTime_; }

 private:
  float frameTime_;
};

}  // namespace platform::testing
