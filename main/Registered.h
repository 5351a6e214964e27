#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "platform/core/Ref.h"

namespace Korvane::Main {

// The manager a registry slot (or a reference found at creation) refers to. A scene without
// it is a configuration error, reported by an exception that aborts only the calling moment.
template <class T>
T& Registered(const platform::Ref<T>& slot, std::string_view name) {
  if (T* target = slot.Get()) {
    return *target;
  }
  throw std::logic_error(fmt::format("The scene has no live {}", name));
}

}  // namespace Korvane::Main
