#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "platform/core/World.h"

namespace Korvane::Main {

// A service the game cannot run without. Its absence is a set-up error (InstallGame installs
// every one), reported by an exception that aborts only the calling moment.
template <class T>
T& RequiredService(const platform::World& world, std::string_view name) {
  if (T* service = world.FindService<T>()) {
    return *service;
  }
  throw std::logic_error(fmt::format("No {} service is installed in the world", name));
}

}  // namespace Korvane::Main
