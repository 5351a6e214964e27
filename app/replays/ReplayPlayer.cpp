/*
 * Steps through a replay's run-length encoded entries frame by frame; NextFrame must come before
 * the TakeEvents that delivers that frame's input.
 */
#include "app/replays/ReplayPlayer.h"

namespace app {

ReplayPlayer::ReplayPlayer(std::shared_ptr<const ReplayFile> replay,
                           std::shared_ptr<platform::InputBackend> live)
    : replay_(std::move(replay)), live_(std::move(live)) {}

const ReplayFrame* ReplayPlayer::NextFrame() {
  const std::vector<ReplayFrame>& frames = replay_->frames;
  // An entry with repeat 3 is returned three times before the next; being a loop, this also steps
  // over entries whose repeat is 0.
  while (entry_ < frames.size() && repeatsPlayed_ >= frames[entry_].repeat) {
    ++entry_;
    repeatsPlayed_ = 0;
  }
  if (entry_ >= frames.size()) {
    current_ = nullptr;
    return nullptr;
  }
  ++repeatsPlayed_;
  ++played_;
  current_ = &frames[entry_];
  delivered_ = false;
  return current_;
}

void ReplayPlayer::TakeEvents(std::vector<platform::InputEvent>& events) {
  live_->TakeEvents(dropped_);
  dropped_.clear();
  if (current_ != nullptr && !delivered_) {
    events.insert(events.end(), current_->events.begin(), current_->events.end());
    delivered_ = true;
  }
}

}  // namespace app
