#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Geometry.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::PlayerController {

// How a floating money text looked when it was made (its label's and its image's colours, which
// its fade changes), so that a text its pool hands out again starts exactly as a fresh copy:
// Restore stops what is left of its last rise and fade and puts the colours back.
class FloatingMoneyTextLook final : public platform::Component {
 public:
  // Added to a fresh text; `label` and `image` are its own parts, or null.
  FloatingMoneyTextLook(platform::TextLabel* label, platform::UiImage* image);

  platform::TextLabel* Label() const { return label_.Get(); }
  platform::UiImage* Image() const { return image_.Get(); }
  void Restore();

 private:
  platform::Ref<platform::TextLabel> label_;
  platform::Ref<platform::UiImage> image_;
  platform::Color labelColor_{};
  platform::Color imageColor_{};
};

}  // namespace Korvane::PlayerController
