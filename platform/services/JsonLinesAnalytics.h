#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/services/Analytics.h"
#include "platform/services/DataFolder.h"

namespace platform {

// Analytics into a JSON Lines file in the data folder, appended to across runs: one object per
// event, {"event":"level_started","level":3,"time":"2025-12-23T14:58:00.123Z"}, flushed as it
// is written so a crash loses nothing reported before it. A failure to open or write is
// logged once; the game is never interrupted.
class JsonLinesAnalytics final : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  using TimeSource = std::function<std::chrono::system_clock::time_point()>;

  explicit JsonLinesAnalytics(const DataFolder& folder,
                              TimeSource now = std::chrono::system_clock::now);

  const std::filesystem::path& FilePath() const { return path_; }

 protected:
  void Send(LevelEvent event, int level) override;

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const;
  };

  void ReportOnce(std::string_view problem);

  std::filesystem::path path_;
  TimeSource now_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  bool reported_ = false;
};

}  // namespace platform
