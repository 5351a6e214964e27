#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The standard easing curves, each in, out and in-out. An ease maps the linear progress of a
// tween leg (0..1) to the fraction of the way from its start value to its end value; every
// ease maps 0 to 0 and 1 to 1. Back and elastic overshoot in between.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease of every tween that names none: quick start, gentle stop.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at `progress`; progress is clamped to 0..1 (NaN reads as 0).
float ApplyEase(Ease ease, float progress);
// The same for many: eased[i] = ApplyEase(ease, progress[i]), bit for bit, with the curve
// chosen once. `eased` holds at least as many values as `progress`.
void ApplyEase(Ease ease, std::span<const float> progress, std::span<float> eased);

}  // namespace platform
