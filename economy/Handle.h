#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"

namespace Korvane::Tools::SpinWheel {

// The wheel's fixed pointer: when its screen trigger begins to touch a segment, it takes the
// first number in the segment's name as the multiplier ("x3" gives 3, "1.5x" gives 1.5). A name
// without a number leaves the multiplier as it was.
class Handle : public platform::Component {
 public:
  float multiplier = 1.0f;

  // The first number (an optional sign, digits with at most one point) in `name`, read with a
  // point as the decimal separator whatever the locale; beyond the float range it saturates to
  // the largest float of its sign. None when the name holds no number.
  static std::optional<float> FirstNumber(std::string_view name);

  void OnTriggerBegin(platform::Collider& other) override;
};

}  // namespace Korvane::Tools::SpinWheel
