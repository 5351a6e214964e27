/*
 * Keeps one frame open from BeginFrame until the next BeginFrame or Frames commits it, so input
 * taken in between lands in it.
 */
#include "app/replays/ReplayRecorder.h"

namespace app {

void ReplayRecorder::BeginFrame(float frameTime, PixelSize window,
                                std::vector<ProgramCommand> commands) {
  Commit();
  ReplayFrame& frame = open_.emplace();
  frame.frameTime = frameTime;
  frame.commands = std::move(commands);
  if (lastWindow_ != window) {
    frame.window = window;
    lastWindow_ = window;
  }
}

void ReplayRecorder::TakeEvents(std::vector<platform::InputEvent>& events) {
  const std::size_t first = events.size();
  live_->TakeEvents(events);
  if (open_.has_value()) {
    open_->events.insert(open_->events.end(), events.begin() + static_cast<std::ptrdiff_t>(first),
                         events.end());
  }
}

const std::vector<ReplayFrame>& ReplayRecorder::Frames() {
  // Closes the open frame, so events taken after this and before the next BeginFrame are handed on
  // but not recorded.
  Commit();
  return frames_;
}

void ReplayRecorder::Commit() {
  if (!open_.has_value()) {
    return;
  }
  ReplayFrame& frame = *open_;
  // Three idle frames of equal frame time end as one entry with repeat 3.
  if (!frames_.empty() && frame.IsIdle() && frames_.back().IsIdle() &&
      frames_.back().frameTime == frame.frameTime) {
    ++frames_.back().repeat;
  } else {
    frames_.push_back(std::move(frame));
  }
  open_.reset();
}

}  // namespace app
