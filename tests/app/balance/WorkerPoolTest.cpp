/*
 * Runs small tasks through the worker pool and checks what comes back to the parent: the lines
 * each task wrote, and how each one ended. Tasks run in processes of their own, so they can report
 * only through the lines handle and their exit. The failure table pairs a task that ends badly
 * with a healthy one, which must still succeed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "app/balance/WorkerPool.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each task writes its number on three lines, long enough to arrive in pieces.
WorkerPool::Task Counting(int number) {
  // The number is captured by value because the task runs after Counting has returned.
  return [number](int lines) {
    for (int line = 0; line < 3; ++line) {
      WorkerPool::WriteLine(lines, std::to_string(number) + ":" + std::to_string(line) + ":" +
                                       std::string(3000, 'x'));
    }
    return 0;
  };
}

TEST(WorkerPoolTest, EveryTaskRunsOnceInItsOwnProcessAndItsLinesArriveInOrder) {
  std::vector<WorkerPool::Task> tasks;
  for (int number = 0; number < 7; ++number) {
    tasks.push_back(Counting(number));
  }
  std::map<std::size_t, std::vector<std::string>> arrived;
  // Seven tasks share a limit of 3, so lines of different tasks may interleave; they are sorted by
  // task, and order is checked only within each.
  const std::vector<WorkerPool::Ended> ended =
      WorkerPool::Run(tasks, 3, [&](std::size_t task, std::string_view line) {
        // Cuts the padding off: the second line of task 2 is kept as "2:1".
        arrived[task].push_back(std::string(line.substr(0, line.find(":x"))));
      });
  ASSERT_EQ(ended.size(), tasks.size());
  for (std::size_t task = 0; task < tasks.size(); ++task) {
    EXPECT_TRUE(ended[task].succeeded) << ended[task].problem;
    const std::string n = std::to_string(task);
    EXPECT_THAT(arrived[task], ElementsAre(n + ":0", n + ":1", n + ":2"));
  }
}

TEST(WorkerPoolTest, AChildsOwnStateNeverReachesTheParent) {
  int touched = 0;
  const std::vector<WorkerPool::Ended> ended =
      WorkerPool::Run({[&touched](int) {
                        // Writes to the child's copy of the variable. The success checked below
                        // shows that the task did run, so the parent's 0 means something.
                        touched = 1;
                        return 0;
                      }},
                      1, [](std::size_t, std::string_view) {});
  EXPECT_TRUE(ended[0].succeeded);
  EXPECT_EQ(touched, 0);
}

struct FailureCase {
  const char* name;
  WorkerPool::Task task;
  const char* problem;
};

class WorkerFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WorkerFailureTest, IsReportedWithoutStoppingTheOthers) {
  const std::vector<WorkerPool::Ended> ended =
      WorkerPool::Run({GetParam().task, Counting(1)}, 2, [](std::size_t, std::string_view) {});
  // Results stand in the order of the tasks, so index 0 is the failing one whichever ends first.
  EXPECT_FALSE(ended[0].succeeded);
  EXPECT_THAT(ended[0].problem, HasSubstr(GetParam().problem));
  EXPECT_TRUE(ended[1].succeeded) << ended[1].problem;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WorkerFailureTest,
    ::testing::Values(FailureCase{"AnExitCode", [](int) { return 3; }, "exit code 3"},
                      FailureCase{"AThrow",
                                  [](int) -> int { throw std::runtime_error("no level"); },
                                  "exit code 70"},
                      FailureCase{"ASignal",
                                  [](int) {
                                    // SIGKILL cannot be caught, so the child ends without an exit
                                    // code; the return only gives the lambda its type.
                                    std::raise(SIGKILL);
                                    return 0;
                                  },
                                  "signal 9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
