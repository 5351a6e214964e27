#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

// The world's log. Lines go to every sink (by default the process's standard error through
// spdlog) and the latest ones are kept for the debug console and for tests.
class Logger {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Logger();

  void Write(LogLevel level, std::string_view text);
  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (LogLevel::Debug >= level_) {
      Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
  }
  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (LogLevel::Info >= level_) {
      Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (LogLevel::Warning >= level_) {
      Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (LogLevel::Error >= level_) {
      Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
  }

  // Lines below this level are dropped.
  void SetLevel(LogLevel level) { level_ = level; }
  LogLevel Level() const { return level_; }
  // Standard error output on or off (tests and the headless runner turn it down).
  void SetEcho(bool echo) { echo_ = echo; }
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  const std::deque<LogLine>& Recent() const { return recent_; }
  void ClearRecent() { recent_.clear(); }
  // Whether a recent line of this level contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;

 private:
  static constexpr std::size_t kRecentLines = 512;

  std::vector<Sink> sinks_;
  std::deque<LogLine> recent_;
  LogLevel level_ = LogLevel::Debug;
  bool echo_ = true;
};

// Writes to the running world's log; with no world running, straight to standard error.
void WriteLog(LogLevel level, std::string_view text);
// Whether WriteLog would keep a line of this level, so a dropped line is never formatted (a
// formatted line allocates).
bool LogKeeps(LogLevel level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (LogKeeps(LogLevel::Debug)) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (LogKeeps(LogLevel::Info)) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  if (LogKeeps(LogLevel::Warning)) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (LogKeeps(LogLevel::Error)) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
}

}  // namespace platform
