#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/core/BitCast.h"

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr double kHalfPi = std::numbers::pi / 2.0;
// Overshoot of the back eases: about 10 % past the end value.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// sin(y) for |y| <= pi/2: its series to the 13th power (which leaves out less than 1e-9), in
// double. After rounding to float it agrees with the library's sine almost always (within one
// unit in the last place otherwise), and unlike a library call it costs a few instructions and
// vectorises.
double SineOf(double y) {
  const double y2 = y * y;
  return y * (1.0 + y2 * (-1.0 / 6.0 +
                          y2 * (1.0 / 120.0 +
                                y2 * (-1.0 / 5040.0 +
                                      y2 * (1.0 / 362880.0 + y2 * (-1.0 / 39916800.0 +
                                                                   y2 * (1.0 / 6227020800.0)))))));
}

// For 0 <= x <= pi.
float Cosine(float x) {
  return static_cast<float>(-SineOf(static_cast<double>(x) - kHalfPi));
}

// For 0 <= x <= pi/2.
float Sine(float x) {
  return static_cast<float>(SineOf(static_cast<double>(x)));
}

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) {
    return n * t * t;
  }
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOutPower(float t, float power) {
  return t < 0.5f ? 0.5f * std::pow(2.0f * t, power)
                  : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - Cosine(t * kPi * 0.5f);
    case Ease::OutSine:
      return Sine(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - Cosine(t * kPi));
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPower(t, 3.0f);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPower(t, 4.0f);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPower(t, 5.0f);
    case Ease::InExpo:
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) {
        return t;
      }
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                      : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                      : 0.5f * (1.0f + std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)));
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
    }
    case Ease::InElastic:
      if (t <= 0.0f || t >= 1.0f) {
        return t;
      }
      return -std::pow(2.0f, 10.0f * t - 10.0f) *
             std::sin((10.0f * t - 10.75f) * 2.0f * kPi / 3.0f);
    case Ease::OutElastic:
      if (t <= 0.0f || t >= 1.0f) {
        return t;
      }
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * 2.0f * kPi / 3.0f) + 1.0f;
    case Ease::InOutElastic: {
      if (t <= 0.0f || t >= 1.0f) {
        return t;
      }
      const float wave = std::sin((20.0f * t - 11.125f) * 2.0f * kPi / 4.5f);
      return t < 0.5f ? -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) * wave
                      : 0.5f * std::pow(2.0f, 10.0f - 20.0f * t) * wave + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                      : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
  }
  return t;
}

// One of two floats by a condition, through integer masks: GCC keeps a comparison of floats as
// a branch (it might trap), and a branch in a loop stops it from vectorising.
float Choose(bool condition, float yes, float no) {
  const std::uint32_t mask = 0u - static_cast<std::uint32_t>(condition);
  return platform::BitCast<float>((platform::BitCast<std::uint32_t>(yes) & mask) |
                                  (platform::BitCast<std::uint32_t>(no) & ~mask));
}

// ApplyEase over many values of one ease. The ends are told apart by the bits of the progress
// (for floats that are not negative they order as integers; NaN lies above infinity), so the
// loop vectorises wherever the curve does.
template <Ease kEase>
void EaseEach(std::span<const float> progress, std::span<float> eased) {
  constexpr std::int32_t kOne = 0x3F800000;
  constexpr std::int32_t kInfinity = 0x7F800000;
  for (std::size_t i = 0; i < progress.size(); ++i) {
    const float p = progress[i];
    const auto bits = platform::BitCast<std::int32_t>(p);
    const bool inside = (bits > 0) & (bits < kOne);
    const bool atEnd = (bits >= kOne) & (bits <= kInfinity);
    const float curve = Curve(kEase, Choose(inside, p, 0.5f));
    eased[i] = Choose(inside, curve, Choose(atEnd, 1.0f, 0.0f));
  }
}

using EaseLoop = void (*)(std::span<const float>, std::span<float>);

template <std::size_t... kIndex>
constexpr std::array<EaseLoop, kEaseCount> EaseLoops(std::index_sequence<kIndex...>) {
  return {&EaseEach<static_cast<Ease>(kIndex)>...};
}

constexpr std::array<EaseLoop, kEaseCount> kEaseLoops =
    EaseLoops(std::make_index_sequence<kEaseCount>{});

}  // namespace

float ApplyEase(Ease ease, float progress) {
  if (!(progress > 0.0f)) {
    return 0.0f;
  }
  if (progress >= 1.0f) {
    return 1.0f;
  }
  return Curve(ease, progress);
}

void ApplyEase(Ease ease, std::span<const float> progress, std::span<float> eased) {
  const auto index = static_cast<std::size_t>(ease);
  kEaseLoops[index < kEaseLoops.size() ? index : static_cast<std::size_t>(kDefaultEase)](
      progress, eased.first(progress.size()));
}

}  // namespace platform
