#pragma once

#include <filesystem>
#include <string_view>

namespace app {

// One copy of the game at a time on a data folder: two copies would each save their own money
// and level over the other's. An advisory lock on a file of the folder, held while this object
// lives; the system lets it go when the process ends in any way (a kill too), so it never goes
// stale. Where the folder cannot hold one (read-only, a file system without locks), the game
// runs without it, as it did before.
class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "korvane.lock";

  enum class State { Held, TakenByAnother, Unavailable };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State Which() const { return state_; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace app
