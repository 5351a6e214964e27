/*
 * Appends each level event to a file as one JSON line, through a descriptor held from construction
 * to destruction. The constructor notes whether the file's last line was left unfinished; Send
 * uses that note to begin on a fresh line and updates it after writing. Failures in both go
 * through ReportOnce, so the log gets at most one line per object.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/data/FileReading.h"
#include "platform/services/UtcText.h"

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(const DataFolder& folder, TimeSource now)
    : path_(folder.File(kFileName)), now_(std::move(now)) {
  folder.Create();
  std::string refusal;
  descriptor_ = OpenRegularFileToAppend(path_, refusal);
  if (descriptor_ < 0) {
    ReportOnce(refusal);
    return;
  }
  struct stat status {};
  // An empty file, or one whose last byte cannot be read, keeps this '\n' and counts as whole.
  char last = '\n';
  if (::fstat(descriptor_, &status) == 0 && status.st_size > 0 &&
      ::pread(descriptor_, &last, 1, status.st_size - 1) == 1) {
    torn_ = last != '\n';
  }
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

void JsonLinesAnalytics::Send(LevelEvent event, int level) {
  if (descriptor_ < 0) {
    return;
  }
  std::string line;
  try {
    const nlohmann::json record = {
        {"event", LevelEventName(event)}, {"level", level}, {"time", UtcTimestamp(now_())}};
    if (torn_) {
      line += '\n';
    }
    line += record.dump();
    line += '\n';
  } catch (const std::exception& failure) {
    ReportOnce(failure.what());
    return;
  }
  // The size before the write is the point to cut back to: if 30 of 80 bytes land after byte 500,
  // the file returns to 500.
  struct stat status {};
  const bool sized = ::fstat(descriptor_, &status) == 0;
  ssize_t written = -1;
  do {
    written = ::write(descriptor_, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(line.size())) {
    torn_ = false;
    return;
  }
  const std::string problem = written < 0 ? std::strerror(errno) : "the disk took only a part";
  // What did go in is cut back off: the file keeps whole records only.
  if (written > 0 && (!sized || ::ftruncate(descriptor_, status.st_size) != 0)) {
    // Part of the record is still in the file, so the next one must start with a new line.
    torn_ = true;
  }
  ReportOnce(problem);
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
