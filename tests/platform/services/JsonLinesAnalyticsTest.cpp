/*
 * Checks that analytics events land in a file as one JSON record per line, and that the file keeps
 * whole records when the disk or the path gets in the way. The tests pass in a fixed clock where
 * the times matter, send level events and read the file back. Failures are staged with a
 * directory, a full device, a torn line, a file size limit and a FIFO; where the writer itself
 * fails, it has to log a single error and carry on.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/JsonLinesAnalytics.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Chosen so that 61 s more crosses midnight on a leap day: 23:59:59.250 on 29 February becomes
// 00:01:00.250 on 1 March.
const auto kWhen = std::chrono::system_clock::time_point(
    std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) + 23h + 59min + 59s + 250ms);

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::istringstream text(testing::ReadFile(file));
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(text, line);) {
    // A line that is not whole JSON throws here and fails the test, so reading back also proves
    // that each record is complete.
    records.push_back(nlohmann::json::parse(line));
  }
  return records;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  // Declared before folder, whose path is built from it.
  testing::TempFolder temp;
  DataFolder folder{temp.Path() / "data"};
};

TEST_F(JsonLinesAnalyticsTest, WritesOneRecordPerLineThatParsesBack) {
  std::chrono::system_clock::time_point now = kWhen;
  {
    // The clock captures now by reference, so moving now on changes the time of the records that
    // follow.
    JsonLinesAnalytics analytics(folder, [&now] { return now; });
    analytics.LevelStarted(1);
    now += 61s;
    analytics.LevelFailed(1);
    analytics.LevelCompleted(-2);
  }
  const std::vector<nlohmann::json> records = ReadLines(folder.File("analytics.jsonl"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0],
            (nlohmann::json{
                {"event", "level_started"}, {"level", 1}, {"time", "2024-02-29T23:59:59.250Z"}}));
  EXPECT_EQ(records[1],
            (nlohmann::json{
                {"event", "level_failed"}, {"level", 1}, {"time", "2024-03-01T00:01:00.250Z"}}));
  EXPECT_EQ(records[2]["event"], "level_completed");
  EXPECT_EQ(records[2]["level"], -2);
}

TEST_F(JsonLinesAnalyticsTest, EachEventIsOnDiskBeforeTheNextAndRunsAppend) {
  JsonLinesAnalytics first(folder, [] { return kWhen; });
  first.LevelStarted(4);
  // Read while first is still open: the record must not be waiting in a buffer.
  EXPECT_EQ(ReadLines(first.FilePath()).size(), 1u);

  // Opening the same file again has to add to it, not empty it.
  JsonLinesAnalytics second(folder, [] { return kWhen; });
  second.LevelCompleted(4);
  const std::vector<nlohmann::json> records = ReadLines(second.FilePath());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]["event"], "level_completed");
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotOpenIsReportedOnce) {
  // A directory in the file's place makes opening fail; two events must still give one error.
  std::filesystem::create_directories(folder.File("analytics.jsonl"));
  JsonLinesAnalytics analytics(folder);
  analytics.LevelStarted(1);
  analytics.LevelFailed(1);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
}

TEST_F(JsonLinesAnalyticsTest, WriteFailuresAreReportedOnce) {
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "needs /dev/full, a device where every write fails";
  }
  folder.Create();
  // Through the link the file opens normally and only the writes fail, a different path from a
  // file that cannot open.
  std::filesystem::create_symlink("/dev/full", folder.File("analytics.jsonl"));
  JsonLinesAnalytics analytics(folder);
  for (int level = 1; level <= 3; ++level) {
    analytics.LevelStarted(level);
  }
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Analytics cannot write"));
}

// A last line torn by a full disk in an earlier run: the next record starts on a line of its
// own instead of being glued onto it.
TEST_F(JsonLinesAnalyticsTest, ATornLastLineKeepsTheNextRecordWhole) {
  folder.Create();
  const std::string torn = "{\"event\":\"level_started\",\"lev";
  testing::WriteFile(folder.File("analytics.jsonl"), torn);
  {
    JsonLinesAnalytics analytics(folder, [] { return kWhen; });
    analytics.LevelCompleted(3);
    analytics.LevelStarted(4);
  }
  // Read as plain text, because ReadLines would throw on the torn first line.
  std::istringstream text(testing::ReadFile(folder.File("analytics.jsonl")));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    lines.push_back(line);
  }
  // Exactly three lines: the break goes in once, after the torn part, and leaves no blank line
  // between records.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], torn);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "level_completed");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["level"], 4);
}

// A write the disk takes only part of (the file may grow by 10 bytes more, then the process's
// file size limit stops it, as a full disk would) is cut back off: the file holds whole records.
TEST_F(JsonLinesAnalyticsTest, AWriteThatFailsPartWayLeavesNoPartOfItsRecord) {
  JsonLinesAnalytics analytics(folder, [] { return kWhen; });
  analytics.LevelStarted(1);
  const std::string before = testing::ReadFile(analytics.FilePath());

  struct sigaction ignore {};
  struct sigaction kept {};
  // Passing the size limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error instead.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &kept);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full = limit;
  // 10 bytes are fewer than a record needs, so the write can only go through in part. Only the
  // soft limit is lowered, which lets the process raise it again afterwards.
  limit.rlim_cur = before.size() + 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  analytics.LevelFailed(1);
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &full);
  sigaction(SIGXFSZ, &kept, nullptr);

  EXPECT_EQ(testing::ReadFile(analytics.FilePath()), before);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  // One failed write must not silence the writer: the next event is stored, right after the first
  // record.
  analytics.LevelStarted(2);
  const std::vector<nlohmann::json> records = ReadLines(analytics.FilePath());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]["level"], 2);
}

TEST_F(JsonLinesAnalyticsTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  folder.Create();
  // Opening a FIFO for writing normally blocks until a reader comes, and none does here, so a
  // writer that waited would hang the test.
  ASSERT_EQ(::mkfifo(folder.File("analytics.jsonl").c_str(), 0600), 0);
  JsonLinesAnalytics analytics(folder);
  analytics.LevelStarted(1);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "FIFO"));
}

}  // namespace
}  // namespace platform
