#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

// The level's progress bar: how much of the way from the runner's start to the finish area it
// has run. It fills while the runner runs and stays full once it is in the finish area; a level
// without a finish area leaves it empty.
class LevelProgressBar : public platform::Component {
 public:
  platform::Ref<platform::UiImage> fill;
  // The runner's marker, slid along the bar (its anchor's x from 0 to 1).
  platform::Ref<platform::ScreenRect> marker;

  void OnFrame() override;

  // The share of the way run, 0 to 1.
  float Progress() const { return progress_; }

 private:
  void Show(float progress);

  std::optional<float> startZ_;
  float progress_ = 0.0f;
};

}  // namespace Korvane::Content
