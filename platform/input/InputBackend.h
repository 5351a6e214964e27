#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

// Where input comes from: the program's window and touch screen, or a test's script. The input
// system drains it once per frame, in the input stage.
class InputBackend {
 public:
  virtual ~InputBackend() = default;

  // Appends every event since the previous call, oldest first.
  virtual void TakeEvents(std::vector<InputEvent>& events) = 0;
};

}  // namespace platform
