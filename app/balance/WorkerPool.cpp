/*
 * Forks one child per task and gathers the output over pipes. Run keeps up to `width` children
 * going, polls their read ends, passes whole lines to the callback through ReadLines, and calls
 * Reap once a child's pipe reaches its end. Each result is stored under its task's index, so the
 * order in which children finish does not matter. The callback runs in the parent, and lines of
 * different children may interleave.
 */
#include "app/balance/WorkerPool.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>

namespace app {

namespace {

struct Child {
  std::size_t task = 0;
  pid_t pid = -1;
  int lines = -1;  // the read end of its pipe
  std::string pending;
};

// The exit code that says a task threw: its message is on the child's error output.
constexpr int kTaskThrew = 70;

[[noreturn]] void RunChild(const WorkerPool::Task& task, int lines,
                           const std::vector<Child>& siblings) {
  // The fork copied the read ends of the children started earlier. Left open here, they would give
  // a sibling's pipe a reader even after the parent closed its own end.
  for (const Child& sibling : siblings) {
    close(sibling.lines);
  }
  // The code keeps this value if the task throws before returning one.
  int code = kTaskThrew;
  try {
    code = task(lines);
  } catch (const std::exception& error) {
    std::cerr << "korvane: " << error.what() << "\n";
  }
  std::cerr.flush();
  close(lines);
  // Not exit(): the parent's buffers, handlers and static objects are the parent's to finish.
  _exit(code);
}

std::string Problem(int status) {
  if (WIFEXITED(status)) {
    return fmt::format("exit code {}", WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return fmt::format("signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  }
  return fmt::format("status {}", status);
}

// Hands on every whole line read so far; false once the child has closed its end.
bool ReadLines(Child& child, const WorkerPool::LineArrived& arrived) {
  char buffer[4096];
  const ssize_t count = read(child.lines, buffer, sizeof buffer);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
    return true;
  }
  if (count <= 0) {
    return false;
  }
  child.pending.append(buffer, static_cast<std::size_t>(count));
  std::size_t from = 0;
  for (std::size_t end = child.pending.find('\n'); end != std::string::npos;
       end = child.pending.find('\n', from)) {
    // The view points into `pending`, which is trimmed below, so it is valid only during the call.
    // When a read ends in the middle of a line, that part stays in `pending` until a later read
    // completes it.
    arrived(child.task, std::string_view(child.pending).substr(from, end - from));
    from = end + 1;
  }
  child.pending.erase(0, from);
  return true;
}

WorkerPool::Ended Reap(Child& child) {
  close(child.lines);
  int status = 0;
  // A signal may interrupt the wait, so only other errors count as a lost child.
  while (waitpid(child.pid, &status, 0) < 0) {
    if (errno != EINTR) {
      return {.succeeded = false, .problem = fmt::format("lost: {}", std::strerror(errno))};
    }
  }
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {.succeeded = succeeded, .problem = succeeded ? std::string{} : Problem(status)};
}

}  // namespace

void WorkerPool::WriteLine(int lines, std::string_view line) {
  std::string text(line);
  text += '\n';
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(lines, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return;
    }
    written += static_cast<std::size_t>(count);
  }
}

std::vector<WorkerPool::Ended> WorkerPool::Run(const std::vector<Task>& tasks, int width,
                                               const LineArrived& arrived) {
  std::vector<Ended> ended(tasks.size());
  std::vector<Child> running;
  std::size_t next = 0;
  const std::size_t most = static_cast<std::size_t>(std::max(width, 1));
  // What the children inherit must be written out once, here, not once by each of them.
  std::cout.flush();
  std::cerr.flush();
  while (next < tasks.size() || !running.empty()) {
    while (next < tasks.size() && running.size() < most) {
      const std::size_t task = next++;
      int ends[2];
      if (pipe(ends) != 0) {
        ended[task] = {.succeeded = false,
                       .problem = fmt::format("no pipe: {}", std::strerror(errno))};
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        close(ends[0]);
        RunChild(tasks[task], ends[1], running);
      }
      // The parent must drop its copy of the write end: while that is open, read never reports the
      // end of the child's output, and the child would never be reaped.
      close(ends[1]);
      if (pid < 0) {
        close(ends[0]);
        ended[task] = {.succeeded = false,
                       .problem = fmt::format("no process: {}", std::strerror(errno))};
        continue;
      }
      running.push_back({.task = task, .pid = pid, .lines = ends[0], .pending = {}});
    }
    // When every start in this round failed, polling nothing without a timeout would block.
    if (running.empty()) {
      continue;
    }
    std::vector<pollfd> watched;
    for (const Child& child : running) {
      watched.push_back({.fd = child.lines, .events = POLLIN, .revents = 0});
    }
    if (poll(watched.data(), watched.size(), -1) < 0) {
      continue;  // a signal; the next round asks again
    }
    // Going backwards keeps the indices still to be visited in step with `watched` when a finished
    // child is erased.
    for (std::size_t i = running.size(); i-- > 0;) {
      if (watched[i].revents == 0 || ReadLines(running[i], arrived)) {
        continue;
      }
      ended[running[i].task] = Reap(running[i]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return ended;
}

}  // namespace app
