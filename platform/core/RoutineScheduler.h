#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineFrameStore.h"

namespace platform {

class Component;
class Logger;

// Runs the routines of a world's components. A routine is resumed in the routines stage of a
// frame (or the end-of-frame stage) once its wait is over; it is stopped with its component.
class RoutineScheduler {
 public:
  RoutineScheduler(const Clock& clock, Logger& log) : clock_(clock), log_(log) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(Component& owner);
  bool IsRunning(RoutineHandle handle) const;

  // Resumes the routines whose wait is over (frame and game- or real-time waits).
  void RunFrameStage();
  void RunEndOfFrameStage();
  std::size_t Count() const { return entries_.size() - stoppedCount_; }
  // Where the frames of routines made while this world runs are kept.
  RoutineFrameStore& Frames() { return frames_; }

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Routine::Handle root;
    RoutineWait wait;
    double wakeTime;          // for time waits
    std::uint64_t wakeFrame;  // for frame waits: not before this frame
    bool running;
    bool stopped;
  };

  // Runs one step of entries_[index]; new routines may be appended meanwhile, so the entry is
  // addressed by index, never held by reference across the resume.
  void Step(std::size_t index);
  void Finish(Entry& entry);
  void Stop(Entry& entry);
  void MarkStopped(Entry& entry);
  void RunStage(bool endOfFrame);
  void Compact();

  const Clock& clock_;
  Logger& log_;
  RoutineFrameStore& frames_ = RoutineFrameStore::Open();
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::size_t stoppedCount_ = 0;
  int passes_ = 0;
  bool inEndOfFrameStage_ = false;
};

}  // namespace platform
