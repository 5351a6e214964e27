#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/services/Analytics.h"
#include "platform/services/DataFolder.h"

namespace platform {

// Analytics into a JSON Lines file in the data folder, appended to across runs: one object per
// event, {"event":"level_started","level":3,"time":"2025-12-23T14:58:00.123Z"}, each written
// with one call so a crash loses nothing reported before it. A record is whole or absent: a
// write that fails part way (a full disk) is cut back off, and a file whose last line was torn
// by an earlier failure gets a new line before the next record. Anything but a regular file in
// its place (a FIFO, a device) is refused at once. A failure to open or write is logged once;
// the game is never interrupted.
class JsonLinesAnalytics final : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  using TimeSource = std::function<std::chrono::system_clock::time_point()>;

  explicit JsonLinesAnalytics(const DataFolder& folder,
                              TimeSource now = std::chrono::system_clock::now);

  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  const std::filesystem::path& FilePath() const { return path_; }

 protected:
  void Send(LevelEvent event, int level) override;

 private:
  void ReportOnce(std::string_view problem);

  std::filesystem::path path_;
  TimeSource now_;
  int descriptor_ = -1;
  // The file does not end in a new line (a record torn by an earlier failure).
  bool torn_ = false;
  bool reported_ = false;
};

}  // namespace platform
