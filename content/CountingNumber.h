#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// Shows the number another label holds (the money the rules write into the HUD) counting up to
// it: a rise is shown climbing over about `seconds`, fast at first and settling exactly on the
// number; a fall (money spent) shows at once. A text that is not a whole number is shown as it
// is. The source label is the rules' own and stays undrawn.
class CountingNumber : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> source;
  platform::Ref<platform::TextLabel> shown;
  float seconds = 0.8f;

  void OnStart() override;
  void OnLateFrame() override;

  // The number on screen now, when the source holds one.
  std::optional<std::int64_t> Shown() const { return value_; }

 private:
  void Write(std::int64_t value);

  std::optional<std::int64_t> value_;
  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
  float age_ = 0.0f;
};

}  // namespace Korvane::Content
