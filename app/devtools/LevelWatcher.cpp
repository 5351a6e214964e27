/*
 * Polls the levels folder and compares each file's stamp with the one from the last look. Look
 * takes the snapshot, and AfterLateFrame hands new or changed files to the reloader.
 */
#include "app/devtools/LevelWatcher.h"

#include <system_error>

#include "platform/core/World.h"

namespace app {

LevelWatcher::LevelWatcher(std::filesystem::path levelsFolder)
    : reloader_(std::move(levelsFolder)), seen_(Look()) {}

void LevelWatcher::AfterLateFrame(platform::World& world, const platform::Clock& clock) {
  if (clock.unscaledTime < nextLook_) {
    return;
  }
  nextLook_ = clock.unscaledTime + kPollSeconds;
  Stamps now = Look();
  for (const auto& [number, stamp] : now) {
    const auto before = seen_.find(number);
    if (before == seen_.end() || before->second != stamp) {
      reloader_.Reload(world, number);
    }
  }
  // Replaced even when a reload failed, so a malformed file is reported once and tried again only
  // after it changes.
  seen_ = std::move(now);
}

LevelWatcher::Stamps LevelWatcher::Look() const {
  Stamps stamps;
  std::error_code error;
  for (std::filesystem::directory_iterator it(reloader_.Folder(), error), end; !error && it != end;
       it.increment(error)) {
    // Kept apart from the loop's own error, so trouble with one file does not end the listing.
    std::error_code fileError;
    const std::optional<int> number = LevelReloader::FileNumber(it->path());
    if (!number.has_value() || !it->is_regular_file(fileError)) {
      continue;
    }
    const Stamp stamp{.written = it->last_write_time(fileError), .size = it->file_size(fileError)};
    if (!fileError) {
      stamps.emplace(*number, stamp);
    }
  }
  return stamps;
}

}  // namespace app
