#include "content/CountingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/World.h"

namespace Korvane::Content {

namespace {

std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

void CountingNumber::OnStart() {
  // What the source holds when the scene starts is shown as it is, not counted up to.
  value_.reset();
  OnLateFrame();
}

void CountingNumber::OnLateFrame() {
  const platform::TextLabel* from = source.Get();
  platform::TextLabel* to = shown.Get();
  if (from == nullptr || to == nullptr) {
    return;
  }
  const std::optional<std::int64_t> target = WholeNumber(from->text);
  if (!target) {
    value_.reset();
    if (to->text != from->text) {
      to->text = from->text;
    }
    return;
  }
  if (!value_ || *target <= *value_) {
    Write(*target);
    return;
  }
  // Each frame closes the same share of the gap (an ease out whatever the frame rate), and at
  // least one, so the count always lands.
  const float frame = std::max(GetWorld().Time().frameTime, 0.0f);
  const double share = 1.0 - std::exp(-4.0 * static_cast<double>(frame / std::max(seconds, 1e-3f)));
  const std::int64_t gap = *target - *value_;
  const auto step = static_cast<std::int64_t>(std::ceil(static_cast<double>(gap) * share));
  Write(*value_ + std::clamp<std::int64_t>(step, 1, gap));
}

void CountingNumber::Write(std::int64_t value) {
  value_ = value;
  std::string text = std::to_string(value);  // short enough to allocate nothing
  if (shown->text != text) {
    shown->text = std::move(text);
  }
}

}  // namespace Korvane::Content
