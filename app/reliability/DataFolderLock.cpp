#include "app/reliability/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file_(folder / kFileName) {
  struct stat status {};
  if (::stat(file_.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    state_ = State::NotAFile;
    found_ = S_ISDIR(status.st_mode)    ? "a folder"
             : S_ISFIFO(status.st_mode) ? "a FIFO"
             : S_ISSOCK(status.st_mode) ? "a socket"
                                        : "a device";
    return;
  }
  // Not inherited: a child process must not keep the folder locked after the game ends. Never
  // waiting at the open either, whatever stands there by then.
  descriptor_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (descriptor_ < 0) {
    return;
  }
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    state_ = State::NotAFile;
    found_ = "not a regular file";
    ::close(descriptor_);
    descriptor_ = -1;
    return;
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::TakenByAnother : State::Unavailable;
  ::close(descriptor_);
  descriptor_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

}  // namespace app
