#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// What a shell command printed.
std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return output;
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), read);
  }
  pclose(pipe);
  return output;
}

// The value of the last "save" mark of `key` in a run's standard error, -1 for none.
int LastMarked(const std::filesystem::path& err, const std::string& key) {
  std::ifstream in(err);
  int value = -1;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string mark, frame, action, number, phase, name, kind, text;
    std::getline(fields, mark, '\t');
    std::getline(fields, frame, '\t');
    std::getline(fields, action, '\t');
    std::getline(fields, number, '\t');
    std::getline(fields, phase, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, kind, '\t');
    std::getline(fields, text, '\t');
    if (mark == "mark" && action == "save" && name == key) {
      value = std::stoi(text);
    }
  }
  return value;
}

struct StopCase {
  const char* name;
  int signal;
  // The mark to wait for before the signal: start-up when empty.
  const char* after;
};

void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.name;
}

class StopSignals : public ::testing::TestWithParam<StopCase> {};

// The headless game asked to stop by SIGTERM or SIGINT, during start-up or in a run: it ends
// cleanly by the same signal (exit status 128 + N in the shell) with every save made on the disk.
TEST_P(StopSignals, EndTheGameCleanlyWithItsSavesWritten) {
  const StopCase& c = GetParam();
  const std::filesystem::path folder = testing::ScratchFolder(c.name);
  const std::filesystem::path err = folder / "err.txt";
  // Formatted whole: GCC's -O3 takes long chains of joined temporaries for overlapping copies.
  const std::string wait =
      *c.after == '\0'
          ? std::string()
          : fmt::format(
                "for i in $(seq 3000); do grep -q '{}' '{}' && break; sleep 0.01; done; "
                "sleep 0.05; ",
                c.after, err.string());
  const std::string script = fmt::format(
      "'{}' --headless --steer sine --frames 200000 --marks --data-dir '{}' > /dev/null 2> '{}' "
      "& pid=$!; {}kill -{} $pid; wait $pid; echo \"status $?\"",
      KORVANE_PROGRAM, (folder / "data").string(), err.string(), wait, c.signal);
  const std::filesystem::path file = folder / "stop.sh";
  std::ofstream(file) << script << "\n";
  const std::string output =
      Shell("env -u DISPLAY -u WAYLAND_DISPLAY bash '" + file.string() + "'");
  EXPECT_THAT(output, HasSubstr("status " + std::to_string(128 + c.signal)));

  std::ifstream in(err);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (*c.after != '\0') {
    EXPECT_NE(text.find("ended by signal " + std::to_string(c.signal)), std::string::npos);
  }
  const platform::testing::TestWorld world;
  const platform::SqlitePreferenceStore store{platform::DataFolder(folder / "data")};
  const int money = LastMarked(err, "Money");
  if (money >= 0) {
    EXPECT_EQ(store.GetInt("Money", -1), money);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StopSignals,
                         ::testing::Values(StopCase{"TermInTheRun", SIGTERM, "phase.run"},
                                           StopCase{"IntInTheRun", SIGINT, "phase.run"},
                                           StopCase{"TermAtStartUp", SIGTERM, ""}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
