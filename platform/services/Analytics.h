#pragma once

#include <string_view>

namespace platform {

enum class LevelEvent { Started, Completed, Failed };

// "level_started", "level_completed", "level_failed".
std::string_view LevelEventName(LevelEvent event);

// Where the game reports how play goes.
class Analytics {
 public:
  virtual ~Analytics() = default;

  void LevelStarted(int level) { Send(LevelEvent::Started, level); }
  void LevelCompleted(int level) { Send(LevelEvent::Completed, level); }
  void LevelFailed(int level) { Send(LevelEvent::Failed, level); }

 protected:
  // Never throws: a report that cannot be delivered is dropped.
  virtual void Send(LevelEvent event, int level) = 0;
};

}  // namespace platform
