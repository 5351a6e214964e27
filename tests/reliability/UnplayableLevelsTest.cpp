/*
 * Runs the program as a process of its own on a scratch assets folder with two unusable level
 * files, then checks its exit code and the messages it printed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramProcess.h"
#include "ScratchFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// Assets whose every level file can never end: the program says so and stops, instead of
// running an empty track for ever.
TEST(UnplayableLevels, StopTheProgramWithAClearMessage) {
  const std::filesystem::path assets = testing::ScratchFolder("unplayable") / "assets";
  std::filesystem::create_directories(assets / "levels");
  // The shipped configuration is kept, so the levels are what differs from ordinary assets.
  std::filesystem::copy_file(std::filesystem::path(KORVANE_ASSETS_DIR) / "remote_config.json",
                             assets / "remote_config.json");
  // Two ways to have nothing to play: a file with no text at all, and valid JSON whose object list
  // is empty.
  std::ofstream(assets / "levels" / "Level 1.json") << "";
  std::ofstream(assets / "levels" / "Level 2.json") << R"({"levelObjects": []})";
  // The data folder sits beside the assets, inside the same scratch folder.
  testing::ProgramProcess program("--headless --frames 600 --assets-dir '" + assets.string() +
                                  "' --data-dir '" + (assets / ".." / "data").string() + "'");
  const testing::ProgramProcess::Ended run = program.Finish();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("Level 1.json has no piece to play"));
  EXPECT_THAT(run.output, HasSubstr("Level 2.json has no piece to play"));
  EXPECT_THAT(run.output, HasSubstr("korvane: no playable level in " +
                                    (assets / "levels").string() + " (see the errors above)"));
}

}  // namespace
}  // namespace app
