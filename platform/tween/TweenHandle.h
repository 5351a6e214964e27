#pragma once

#include <cstdint>

namespace platform {

// Names one tween of a TweenEngine: a slot number and the slot's generation when the tween
// started. Once the tween ends its slot moves to a new generation, so an old handle stays
// harmless: it reads as inactive and killing it does nothing. The default handle is null.
struct TweenHandle {
  std::uint32_t slot = 0;  // 1-based; 0 is null
  std::uint32_t generation = 0;

  bool IsNull() const { return slot == 0; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

}  // namespace platform
