#include "content/CountingNumber.h"

#include <algorithm>
#include <charconv>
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
    from_ = *target;
    to_ = *target;
    return;
  }
  // A new rise counts on from what shows now, over the whole time again.
  if (*target != to_) {
    from_ = *value_;
    to_ = *target;
    age_ = 0.0f;
  }
  age_ += std::max(GetWorld().Time().frameTime, 0.0f);
  const double t = std::clamp(static_cast<double>(age_ / std::max(seconds, 1e-3f)), 0.0, 1.0);
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);  // fast at first, settling
  const auto climbed = static_cast<std::int64_t>(static_cast<double>(to_ - from_) * eased);
  Write(t >= 1.0 ? to_ : std::clamp(from_ + climbed, *value_, to_));
}

void CountingNumber::Write(std::int64_t value) {
  value_ = value;
  std::string text = std::to_string(value);  // short enough to allocate nothing
  if (shown->text != text) {
    shown->text = std::move(text);
  }
}

}  // namespace Korvane::Content
