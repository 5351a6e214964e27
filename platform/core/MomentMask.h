#pragma once

#include <cstdint>
#include <type_traits>

namespace platform {

class Component;

// The per-frame loops a component class takes part in, found at compile time: a class that
// does not override a moment still names Component's own function, whose type says so.
enum MomentBit : std::uint8_t {
  kFrameMoment = 1 << 0,
  kPhysicsStepMoment = 1 << 1,
  kLateFrameMoment = 1 << 2,
};

template <class T>
constexpr std::uint8_t MomentMaskOf() {
  using Base = void (Component::*)();
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), Base>) {
    mask |= kFrameMoment;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), Base>) {
    mask |= kPhysicsStepMoment;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), Base>) {
    mask |= kLateFrameMoment;
  }
  return mask;
}

}  // namespace platform
