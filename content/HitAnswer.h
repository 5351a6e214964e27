#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/UiImage.h"

namespace Korvane {
class ObstacleController;
}  // namespace Korvane

namespace Korvane::Content {

// What an obstacle hit answers with, on top of the rules' knock-back: the screen's edges flash
// red and fade, the game stands nearly still for an instant (a hit-stop), and a heavy sound
// plays. It watches the level's obstacles count their run-ins; no rule reads it. The hit-stop
// only slows a game running at its normal speed; a pause holds it until the game runs again,
// and it gives the speed back only if nothing else (the debug speed) changed it meanwhile.
class HitAnswer : public platform::Component {
 public:
  std::vector<platform::Ref<platform::UiImage>> edges;
  platform::Ref<platform::FeedbackPlayer> sound;
  platform::Color flash{0.95f, 0.1f, 0.08f, 0.6f};
  float flashSeconds = 0.4f;
  float stopSeconds = 0.08f;  // unscaled
  float stopScale = 0.05f;

  void OnStart() override;
  void OnFrame() override;
  // A scene left during a hit-stop does not leave the next one slowed.
  void OnDestroy() override;

  bool Stopping() const { return stoppedFor_ >= 0.0f; }

 private:
  void Gather();
  void Answer();
  void Fade();
  void EndStop();

  bool gathered_ = false;
  float hits_ = 0.0f;
  std::vector<platform::Ref<ObstacleController>> obstacles_;
  float flashAge_ = -1.0f;    // unscaled seconds since the flash; below 0: none
  float stoppedFor_ = -1.0f;  // unscaled seconds of the hit-stop; below 0: none
  float normalStep_ = 0.0f;   // the physics step the hit-stop slowed
};

}  // namespace Korvane::Content
