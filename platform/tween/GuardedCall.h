#pragma once

#include <exception>

#include "platform/core/Log.h"

namespace platform {

// Runs a tween's callback, getter or setter: one that throws aborts only itself, with an error
// in the log, like a failing component moment.
template <class Call>
void GuardedCall(const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError("tween {} failed: {}", what, error.what());
  } catch (...) {
    LogError("tween {} failed", what);
  }
}

}  // namespace platform
