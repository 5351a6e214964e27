#pragma once

#include <vector>

#include "platform/services/Analytics.h"

namespace platform {

// Analytics for tests: keeps every event in order.
class AnalyticsRecorder final : public Analytics {
 public:
  struct Entry {
    LevelEvent event;
    int level;
    bool operator==(const Entry&) const = default;
  };

  const std::vector<Entry>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 protected:
  void Send(LevelEvent event, int level) override;

 private:
  std::vector<Entry> events_;
};

}  // namespace platform
