#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Runs tasks in child processes of this program, at most `width` at once: each task gets a
// process of its own (the engine is single-threaded per world, and the registry and the static
// instances are process-wide, so two worlds may never share one). A child writes lines to its
// parent through a pipe; the parent hands each whole line on as it arrives, in the order the
// child wrote them. The parent must not have started threads of its own.
class WorkerPool {
 public:
  // Runs in the child; what it writes to `lines` reaches `LineArrived`. It returns the child's
  // exit code.
  using Task = std::function<int(int lines)>;
  using LineArrived = std::function<void(std::size_t task, std::string_view line)>;

  struct Ended {
    bool succeeded = false;
    // Why not: the exit code or the signal, or that no process could be started.
    std::string problem;
  };

  static std::vector<Ended> Run(const std::vector<Task>& tasks, int width,
                                const LineArrived& arrived);

  // Writes the whole text to the pipe, or as much as the parent still reads.
  static void WriteLine(int lines, std::string_view line);
};

}  // namespace app
