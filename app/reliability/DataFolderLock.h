#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// One copy of the game at a time on a data folder: two copies would each save their own money
// and level over the other's. An advisory lock on a file of the folder, held while this object
// lives; the system lets it go when the process ends in any way (a kill too), so it never goes
// stale. Where the folder cannot hold one (read-only, a file system without locks), the game
// runs without it, as it did before. A lock file that is not a file (a folder, a FIFO, a device
// in its place) could be no lock at all, so it counts as a refusal, as a lock held is.
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "korvane.lock";

  enum class State { Held, TakenByAnother, NotAFile, Unavailable };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State Which() const { return state_; }
  const std::filesystem::path& File() const { return file_; }
  // What stands in the lock file's place, for NotAFile ("a folder").
  const std::string& Found() const { return found_; }

 private:
  std::filesystem::path file_;
  std::string found_;
  int descriptor_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace app
