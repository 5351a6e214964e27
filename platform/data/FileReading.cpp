#include "platform/data/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "a folder";
  }
  if (S_ISFIFO(mode)) {
    return "a FIFO";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "a device";
  }
  if (S_ISSOCK(mode)) {
    return "a socket";
  }
  return "not a regular file";
}

// Open without blocking (a FIFO with no writer would wait for one), and a descriptor that does
// not become the controlling terminal or outlive an exec.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The descriptor, checked to be a regular file; -1 with the refusal otherwise.
int OpenChecked(const std::filesystem::path& file, int flags, std::string& refusal,
                struct stat& status) {
  // Looked at first too: a FIFO without a reader cannot even be opened for writing.
  if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    refusal = "it is " + KindOf(status.st_mode) + ", not a regular file";
    return -1;
  }
  const int descriptor = ::open(file.c_str(), flags | kOpenFlags, 0644);
  if (descriptor < 0) {
    refusal = std::string("it cannot be opened: ") + std::strerror(errno);
    return -1;
  }
  if (::fstat(descriptor, &status) != 0) {
    refusal = std::string("it cannot be examined: ") + std::strerror(errno);
    ::close(descriptor);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    refusal = "it is " + KindOf(status.st_mode) + ", not a regular file";
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& file, std::uint64_t mostBytes) {
  FileText read;
  struct stat status {};
  const int descriptor = OpenChecked(file, O_RDONLY, read.refusal, status);
  if (descriptor < 0) {
    return read;
  }
  const auto tooBig = [&] {
    read.refusal = "it is larger than the " + std::to_string(mostBytes) + " bytes allowed";
  };
  if (static_cast<std::uint64_t>(status.st_size) > mostBytes) {
    tooBig();
    ::close(descriptor);
    return read;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  while (true) {
    const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      read.refusal = std::string("it cannot be read: ") + std::strerror(errno);
      ::close(descriptor);
      return read;
    }
    if (got == 0) {
      break;
    }
    // A file that grows while it is read is held to the limit too.
    if (bytes.size() + static_cast<std::size_t>(got) > mostBytes) {
      tooBig();
      ::close(descriptor);
      return read;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  read.bytes = std::move(bytes);
  return read;
}

int OpenRegularFileToAppend(const std::filesystem::path& file, std::string& refusal) {
  struct stat status {};
  // Readable too, so the appender can look at the file's last byte.
  return OpenChecked(file, O_RDWR | O_APPEND | O_CREAT, refusal, status);
}

}  // namespace platform
