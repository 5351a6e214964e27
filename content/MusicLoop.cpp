#include "content/MusicLoop.h"

#include <cmath>

#include "platform/core/World.h"

namespace Korvane::Content {

namespace {
constexpr double kWorldBeginning = 0.5;  // unscaled seconds
}  // namespace

void MusicLoop::OnFrame() {
  if (!(loopSeconds > 0.0f)) {
    return;
  }
  const double now = GetWorld().Time().unscaledTime;
  const auto turn = static_cast<std::int64_t>(std::floor(now / loopSeconds));
  // Only the scene of the world's first moments starts the first turn; a scene that starts
  // later joins at the next, as the turn playing goes on across scene loads.
  const bool worldBegins = !turn_.has_value() && now < kWorldBeginning;
  const bool nextTurn = turn_.has_value() && turn != *turn_;
  turn_ = turn;
  if (worldBegins || nextTurn) {
    if (platform::FeedbackPlayer* player = music.Get()) {
      player->Play();
    }
  }
}

}  // namespace Korvane::Content
