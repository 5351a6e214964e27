#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using testing::ProgramRun;
using testing::Quoted;

// A copy of the program is tens of megabytes: it goes once the test is done.
struct RemovedAtEnd {
  std::filesystem::path folder;
  ~RemovedAtEnd() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
};

// The build installed with cmake --install under a fresh prefix runs from there, with the
// assets installed beside it or the ones --assets-dir names, and says where it looked when
// they are gone.
TEST(InstallTreeTest, RunsFromItsPrefixWithTheAssetsBesideItOrTheGivenOnes) {
  const auto prefix = FreshFolder("install");
  const RemovedAtEnd removed{prefix};
  const ProgramRun install =
      ProgramRun::Shell(Quoted(KORVANE_CMAKE) + " --install " + Quoted(KORVANE_BUILD_TREE) +
                        " --prefix " + Quoted(prefix) + " 2>&1");
  ASSERT_EQ(install.exitCode, 0) << install.output;
  ASSERT_TRUE(std::filesystem::is_regular_file(prefix / "bin" / "korvane"));
  // As the program tells its own place: the real path.
  const auto program = std::filesystem::canonical(prefix / "bin" / "korvane");
  const auto assets = std::filesystem::canonical(prefix) / "share" / "korvane" / "assets";
  ASSERT_TRUE(std::filesystem::is_regular_file(assets / "levels" / "Level 1.json"));

  const auto data = FreshFolder("install-data");
  const std::string headless = "--headless --frames 30 --data-dir " + Quoted(data);
  struct Case {
    const char* name;
    std::string arguments;
    std::string assetsShown;
  };
  const Case cases[] = {
      {"BesideTheProgram", headless, assets.string()},
      {"GivenFolder", headless + " --assets-dir " + Quoted(KORVANE_ASSETS_DIR),
       std::filesystem::path(KORVANE_ASSETS_DIR).lexically_normal().string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = ProgramRun::Start(program, c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("assets: " + c.assetsShown + ";"));
    EXPECT_THAT(run.output, HasSubstr("0 warnings, 0 errors"));
  }

  const auto moved = std::filesystem::canonical(prefix) / "moved";
  std::filesystem::rename(prefix / "share", moved);
  const ProgramRun without = ProgramRun::Start(program, headless);
  EXPECT_EQ(without.exitCode, 1) << without.output;
  EXPECT_THAT(without.output, HasSubstr("korvane: the game's assets are not beside the program " +
                                        program.string() + ": looked in " + assets.string()));
  EXPECT_THAT(without.output, HasSubstr("--assets-dir DIR"));
  const ProgramRun given = ProgramRun::Start(
      program, headless + " --assets-dir " + Quoted(moved / "korvane" / "assets"));
  EXPECT_EQ(given.exitCode, 0) << given.output;
}

}  // namespace
}  // namespace app
