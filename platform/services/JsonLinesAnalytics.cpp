/*
 * Writes each level event as one line of JSON to a file opened for appending at construction.
 * Failures to open, build a record or write all end in ReportOnce, which logs just the first.
 * After a failed write later events are still tried, but without an open file every event is
 * dropped.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/UtcText.h"

namespace platform {

void JsonLinesAnalytics::CloseFile::operator()(std::FILE* file) const {
  std::fclose(file);
}

JsonLinesAnalytics::JsonLinesAnalytics(const DataFolder& folder, TimeSource now)
    : path_(folder.File(kFileName)), now_(std::move(now)) {
  // The folder has to exist before fopen, which creates a missing file but no folders.
  folder.Create();
  file_.reset(std::fopen(path_.string().c_str(), "ab"));
  if (!file_) {
    ReportOnce(std::strerror(errno));
  }
}

void JsonLinesAnalytics::Send(LevelEvent event, int level) {
  if (!file_) {
    return;
  }
  try {
    const nlohmann::json record = {
        {"event", LevelEventName(event)}, {"level", level}, {"time", UtcTimestamp(now_())}};
    const std::string line = record.dump() + '\n';
    // fwrite may only fill the buffer, so a full disk can show up first at fflush.
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
        std::fflush(file_.get()) != 0) {
      ReportOnce(std::strerror(errno));
      // Clears the stream's error flag, so the next event starts afresh.
      std::clearerr(file_.get());
    }
  } catch (const std::exception& failure) {
    ReportOnce(failure.what());
  }
}

void JsonLinesAnalytics::ReportOnce(std::string_view problem) {
  if (reported_) {
    return;
  }
  reported_ = true;
  LogError("Analytics cannot write to {}: {}; events that cannot be written are dropped",
           path_.string(), problem);
}

}  // namespace platform
