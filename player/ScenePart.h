#pragma once

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace Korvane::PlayerController {

// The live target of a scene reference the runner needs for one step, or null with a warning
// naming it, so that a scene missing a piece skips that step instead of touching nothing.
template <class T>
T* LivePart(const platform::Ref<T>& part, std::string_view name) {
  if (T* target = part.Get()) {
    return target;
  }
  platform::LogWarning("Player: {} is {}; that step is skipped", name,
                       part.IsHeld() ? "destroyed" : "not set");
  return nullptr;
}

}  // namespace Korvane::PlayerController
