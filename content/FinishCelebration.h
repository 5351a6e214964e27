#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

// The finish's celebration: when the runner stops in the finish area, confetti bursts up from
// the screen's foot and flutters down over the success panel, and a cheer plays. It watches
// the runner's machine reach its Stop state; no rule reads it. The pieces fly on unscaled time
// with a fixed random sequence, so a replay shows the same confetti.
class FinishCelebration : public platform::Component {
 public:
  // The pieces, children of a rectangle over the whole screen, anchored at its bottom left.
  std::vector<platform::Ref<platform::UiImage>> pieces;
  platform::Ref<platform::FeedbackPlayer> cheer;
  float seconds = 2.6f;

  void OnStart() override;
  void OnFrame() override;

  bool Celebrating() const { return age_ >= 0.0f; }

 private:
  struct Flight {
    platform::Vec2 at;
    platform::Vec2 velocity;
    float spin;
    float turn;
  };

  void Celebrate();
  void Fly(float seconds);
  float Random01();

  bool stopped_ = false;
  float age_ = -1.0f;
  std::vector<Flight> flights_;
  std::uint32_t random_ = 12345u;
};

}  // namespace Korvane::Content
