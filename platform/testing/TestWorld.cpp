#include "platform/testing/TestWorld.h"

#include <cmath>

namespace platform::testing {

TestWorld::TestWorld(float frameTime) : frameTime_(frameTime) {
  Log().SetEcho(false);
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RunFrame(frameTime_);
  }
}

void TestWorld::StepSeconds(float seconds) {
  Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

}  // namespace platform::testing
