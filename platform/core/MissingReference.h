#pragma once

#include <stdexcept>

namespace platform {

// Thrown when code reaches through a reference whose target is missing: nothing was assigned,
// or the object was destroyed. It aborts only the engine call it happens in (a moment, a
// routine step, a pool notification), which logs it as an error and carries on.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Out of line, so that every checked dereference stays a test and a call.
[[noreturn]] void ThrowMissingReference(bool held);

}  // namespace platform
