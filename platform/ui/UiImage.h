#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/UiElement.h"
#include "platform/ui/UiRect.h"

namespace platform {

// How much of an image shows, by its fill amount.
enum class FillMethod : std::uint8_t {
  Whole,       // the fill amount is ignored
  Horizontal,  // from the left edge (the right with `fillReversed`)
  Vertical,    // from the bottom edge (the top with `fillReversed`)
  Radial,      // a sweep from twelve o'clock, clockwise (anticlockwise with `fillReversed`)
};

// A sprite, by name, stretched over the rectangle and tinted by `color`.
class UiImage : public UiElement {
 public:
  UiImage() = default;
  explicit UiImage(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;
  FillMethod fillMethod = FillMethod::Whole;
  bool fillReversed = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN reads as 0.
  void SetFillAmount(float amount);
  // The part of `full` that shows for a horizontal or vertical fill; `full` otherwise.
  UiRect FilledRect(const UiRect& full) const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
