/*
 * Checks that the file helpers take regular files and turn away everything else with a reason
 * instead of waiting on it. Each table row puts one kind of thing at the expected path, and the
 * read must give either the bytes or a refusal containing the row's text. The append helper is
 * checked by its descriptor, which is -1 on refusal and otherwise has to be closed by the caller.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <string>

#include "platform/data/FileReading.h"
#include "platform/testing/ScratchFolder.h"

namespace platform {
namespace {

// What stands where a file is expected, made in `folder` as `file`.
struct InPlace {
  const char* label;
  // Runs before the read, on a path in a new scratch folder; it may create nothing, as the Missing
  // row does.
  void (*make)(const std::filesystem::path& file);
  const char* refusal;  // empty: read

  friend void PrintTo(const InPlace& kind, std::ostream* out) { *out << kind.label; }
};

class ReadRegularFileTest : public ::testing::TestWithParam<InPlace> {};

TEST_P(ReadRegularFileTest, ReadsOnlyARegularFileWithinTheLimitAndNeverWaits) {
  const testing::ScratchFolder scratch("file-reading");
  const std::filesystem::path file = scratch.Path() / "remote_config.json";
  GetParam().make(file);
  // The accepted text has 8 bytes, well within the limit of 64, and the oversized row writes 65,
  // one too many. A read that blocked on the FIFO would hang here rather than fail.
  const FileText read = ReadRegularFile(file, 64);
  if (*GetParam().refusal == '\0') {
    ASSERT_TRUE(read.bytes.has_value()) << read.refusal;
    EXPECT_EQ(*read.bytes, "{\"a\": 1}");
    return;
  }
  EXPECT_FALSE(read.bytes.has_value());
  EXPECT_NE(read.refusal.find(GetParam().refusal), std::string::npos) << read.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadRegularFileTest,
    ::testing::Values(
        InPlace{"RegularFile",
                [](const std::filesystem::path& file) { std::ofstream(file) << "{\"a\": 1}"; }, ""},
        InPlace{"LinkToARegularFile",
                [](const std::filesystem::path& file) {
                  // The real file stands beside the link, so the row shows that a link is followed
                  // and judged by its target.
                  std::ofstream(file.string() + ".real") << "{\"a\": 1}";
                  std::filesystem::create_symlink(file.string() + ".real", file);
                },
                ""},
        // A FIFO with no writer: opened without waiting, refused at once.
        InPlace{
            "Fifo",
            [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
            "a FIFO"},
        InPlace{"LinkToDevZero",
                [](const std::filesystem::path& file) {
                  // This device never reports an end, so reading it until end of file would not
                  // finish; it has to be refused by its kind.
                  std::filesystem::create_symlink("/dev/zero", file);
                },
                "a device"},
        InPlace{"Folder",
                [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
                "a folder"},
        InPlace{
            "LargerThanTheLimit",
            [](const std::filesystem::path& file) { std::ofstream(file) << std::string(65, ' '); },
            "larger than the 64 bytes"},
        InPlace{"Missing", [](const std::filesystem::path&) {}, "cannot be opened"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(OpenRegularFileToAppend, RefusesAFifoWithoutWaiting) {
  const testing::ScratchFolder scratch("file-append");
  const std::filesystem::path fifo = scratch.Path() / "analytics.jsonl";
  // A plain open for writing waits until a FIFO has a reader, and nobody opens this one for
  // reading.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string refusal;
  EXPECT_EQ(OpenRegularFileToAppend(fifo, refusal), -1);
  EXPECT_NE(refusal.find("FIFO"), std::string::npos) << refusal;

  // A path where nothing exists yet is no refusal: the call creates the file and returns an open
  // descriptor.
  const int made = OpenRegularFileToAppend(scratch.Path() / "new.jsonl", refusal);
  EXPECT_GE(made, 0);
  ::close(made);
}

}  // namespace
}  // namespace platform
