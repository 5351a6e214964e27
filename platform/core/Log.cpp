/*
 * Filters, keeps and forwards log lines. Write drops a line below the logger's level; otherwise it
 * goes into a bounded history, then to standard error if echo is on, then to the sinks. The free
 * functions use the current world's logger, or standard error directly when there is no world.
 * Contains and Count search only the kept history.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

namespace {
// Standard error, so that a program's own output (the headless summary) stays clean.
spdlog::logger& ErrorStream() {
  // Built on the first echo and then reused, since spdlog throws when a logger name is registered
  // twice.
  static const std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_st("korvane");
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return *logger;
}

void Echo(LogLevel level, std::string_view text) {
  spdlog::logger& out = ErrorStream();
  switch (level) {
    case LogLevel::Debug:
      // Passed as an argument, so braces in the text are not read as a format.
      out.debug("{}", text);
      break;
    case LogLevel::Info:
      out.info("{}", text);
      break;
    case LogLevel::Warning:
      out.warn("{}", text);
      break;
    case LogLevel::Error:
      out.error("{}", text);
      break;
  }
}
}  // namespace

Logger::Logger() = default;

void Logger::Write(LogLevel level, std::string_view text) {
  if (level < level_) {
    return;
  }
  // At 512 lines the oldest makes room for the new one.
  if (recent_.size() == kRecentLines) {
    recent_.pop_front();
  }
  recent_.push_back({level, std::string(text)});
  if (echo_) {
    Echo(level, text);
  }
  for (const Sink& sink : sinks_) {
    sink(level, text);
  }
}

bool Logger::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(recent_.begin(), recent_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

std::size_t Logger::Count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(recent_.begin(), recent_.end(),
                    [level](const LogLine& line) { return line.level == level; }));
}

void WriteLog(LogLevel level, std::string_view text) {
  if (World* world = World::Current()) {
    world->Log().Write(level, text);
    return;
  }
  Echo(level, text);
}

bool LogKeeps(LogLevel level) {
  World* world = World::Current();
  // With no world every level is kept, matching WriteLog, which then echoes without a level test.
  return world == nullptr || level >= world->Log().Level();
}

}  // namespace platform
