/*
 * Keeps the started routines in one list and resumes those that are due, in a frame stage and in
 * an end-of-frame stage. Step does the resuming, for a new routine as for a waiting one, then
 * either records the next wait in the entry or ends it. Stopping only marks an entry; Compact
 * erases it once no pass is under way, so the indices in use stay valid while routines start or
 * stop others.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (!entry.stopped) {
      entry.root.destroy();
    }
  }
  frames_.Close();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) {
    return {};
  }
  root.promise().leaf = root;
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, &owner, root, RoutineWait::None, 0.0, 0, false, false});
  ++owner.routineCount_;
  ++passes_;
  // The first step runs here, before the caller has the handle, so a routine that never waits is
  // already over when Start returns.
  Step(entries_.size() - 1);
  --passes_;
  Compact();
  return {id};
}

void RoutineScheduler::Step(std::size_t index) {
  entries_[index].running = true;
  Routine::Handle root = entries_[index].root;
  // The promise lives in the coroutine's frame, so this reference survives a reallocation of
  // entries_ during the resume.
  auto& promise = root.promise();
  // A nested routine's start and end hand over to the new leaf, which runs on in this step.
  do {
    promise.wait = RoutineWait::None;
    promise.resumeLeaf = false;
    (promise.leaf ? promise.leaf : root).resume();
  } while (promise.resumeLeaf && !entries_[index].stopped);

  Entry& entry = entries_[index];
  entry.running = false;
  if (entry.stopped) {
    // Stopped from inside its own step: the frame could not be destroyed while it ran.
    entry.root.destroy();
    return;
  }
  if (promise.failure) {
    try {
      std::rethrow_exception(promise.failure);
    } catch (const std::exception& error) {
      log_.Error("A routine ended with an error: {}", error.what());
    } catch (...) {
      log_.Error("A routine ended with an unknown error");
    }
    // Only after logging, since this destroys the frame and the promise in it.
    Finish(entry);
    return;
  }
  if (root.done()) {
    Finish(entry);
    return;
  }
  // Every wait lasts at least until the next frame, except a wait for this frame's end.
  entry.wait = promise.wait == RoutineWait::None ? RoutineWait::NextFrame : promise.wait;
  // Holds for time waits too: a wait of 0 seconds begun in frame 10 resumes in frame 11.
  entry.wakeFrame = clock_.frameCount + 1;
  switch (entry.wait) {
    case RoutineWait::GameTime:
      entry.wakeTime = clock_.gameTime + static_cast<double>(promise.waitSeconds);
      break;
    case RoutineWait::UnscaledTime:
      entry.wakeTime = clock_.unscaledTime + static_cast<double>(promise.waitSeconds);
      break;
    case RoutineWait::EndOfFrame:
      // Asked for in frame 10 before the end-of-frame stage, it resumes in that frame's stage;
      // asked for during that stage, in frame 11's.
      entry.wakeFrame = clock_.frameCount + (inEndOfFrameStage_ ? 1 : 0);
      break;
    case RoutineWait::NextFrame:
    case RoutineWait::None:
      break;
  }
}

void RoutineScheduler::MarkStopped(Entry& entry) {
  entry.stopped = true;
  ++stoppedCount_;
  if (entry.owner != nullptr) {
    --entry.owner->routineCount_;
    // The entry may outlast its component until Compact runs, so it must not keep the pointer.
    entry.owner = nullptr;
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.root.destroy();
  MarkStopped(entry);
}

void RoutineScheduler::Stop(Entry& entry) {
  if (entry.stopped) {
    return;
  }
  if (entry.running) {
    MarkStopped(entry);  // Step destroys it once it suspends
  } else {
    Finish(entry);
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) {
    return;
  }
  for (Entry& entry : entries_) {
    if (entry.id == handle.id) {
      Stop(entry);
      break;
    }
  }
  Compact();
}

void RoutineScheduler::StopAllOf(Component& owner) {
  if (owner.routineCount_ == 0) {
    return;
  }
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) {
      Stop(entry);
    }
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && std::any_of(entries_.begin(), entries_.end(), [handle](const Entry& entry) {
           return entry.id == handle.id && !entry.stopped;
         });
}

void RoutineScheduler::RunFrameStage() {
  RunStage(false);
}

void RoutineScheduler::RunEndOfFrameStage() {
  inEndOfFrameStage_ = true;
  RunStage(true);
  inEndOfFrameStage_ = false;
}

void RoutineScheduler::RunStage(bool endOfFrame) {
  ++passes_;
  // Routines started during this pass land beyond count; Start has already run their first step.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = entries_[i];
    if (entry.stopped || entry.running || clock_.frameCount < entry.wakeFrame) {
      continue;
    }
    bool due = false;
    switch (entry.wait) {
      case RoutineWait::NextFrame:
        due = !endOfFrame;
        break;
      case RoutineWait::EndOfFrame:
        due = endOfFrame;
        break;
      case RoutineWait::GameTime:
        due = !endOfFrame && clock_.gameTime >= entry.wakeTime;
        break;
      case RoutineWait::UnscaledTime:
        due = !endOfFrame && clock_.unscaledTime >= entry.wakeTime;
        break;
      case RoutineWait::None:
        break;
    }
    if (due) {
      Step(i);
    }
  }
  --passes_;
  Compact();
}

void RoutineScheduler::Compact() {
  // Passes nest: a Start inside a stage takes passes_ from 1 to 2 and back to 1, so erasing is
  // left to the end of the stage.
  if (passes_ > 0 || stoppedCount_ == 0) {
    return;
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
  stoppedCount_ = 0;
}

}  // namespace platform
