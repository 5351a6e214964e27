/*
 * Formats a mark as one whole line, then hands it to the standard error.
 */
#include "app/reliability/MarkOutput.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace app {

void MarkOutput::Write(std::uint64_t frame, std::string_view fields) {
  const std::string line = fmt::format("mark\t{}\t{}\n", frame, fields);
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) {
      // A signal interrupted the call before it wrote a byte, so the same rest is tried again.
      continue;
    }
    if (written <= 0) {
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace app
