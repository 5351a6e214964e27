/*
 * Checks how the program settles where its assets are and where its saved data goes. One test
 * works on path text alone; the other builds a small tree on disk and runs each combination of
 * given and default folders against it. A result holds either both folders or a problem text, and
 * a usable data folder must exist afterwards even if it did not before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/cli/ProgramFolders.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;

TEST(ProgramFoldersTest, AssetsSitInShareBesideTheProgramsFolder) {
  // Two parts come off the end of the program's path, its name and its folder, whatever that
  // folder is called: /opt/korvane/bin/korvane leaves /opt/korvane, and share/korvane/assets is
  // added to that.
  EXPECT_EQ(ProgramFolders::AssetsBeside("/opt/korvane/bin/korvane"),
            "/opt/korvane/share/korvane/assets");
  EXPECT_EQ(ProgramFolders::AssetsBeside("/work/build/app/korvane"),
            "/work/build/share/korvane/assets");
}

TEST(ProgramFoldersTest, SettlesBothFoldersOrSaysWhyNot) {
  const auto root = FreshFolder("folders");
  const auto program = root / "bin" / "korvane";
  const auto beside = root / "share" / "korvane" / "assets";
  // A levels folder together with remote_config.json is what passes for assets here. The no-remote
  // folder gets only the first, so its refusal must name the missing file.
  std::filesystem::create_directories(beside / "levels");
  std::ofstream(beside / "remote_config.json") << "{}";
  const auto noRemote = root / "no-remote";
  std::filesystem::create_directories(noRemote / "levels");
  std::ofstream(root / "file") << "x";

  struct Case {
    const char* name;
    // An empty path means that the option was not given.
    std::filesystem::path assetsOption;
    std::filesystem::path dataOption;
    std::filesystem::path program;
    std::filesystem::path assets;  // empty: refused
    std::string refusal;
  };
  // GivenAssets has no program path, since a named folder makes the program's place irrelevant;
  // without either, ProgramUnknown is refused. Its data folder lies two levels deep in nothing, so
  // the missing parent has to be made too. No folder can be made under a plain file, which
  // DataUnderAFile relies on.
  const Case cases[] = {
      {"BesideTheProgram", {}, root / "data", program, beside, {}},
      {"GivenAssets", beside, root / "new" / "data", "", beside, {}},
      {"NothingBesideTheProgram",
       {},
       root / "data",
       root / "elsewhere" / "bin" / "korvane",
       {},
       "the game's assets are not beside the program " + root.string() +
           "/elsewhere/bin/korvane: looked in " + root.string() +
           "/elsewhere/share/korvane/assets, and there is no such folder"},
      {"ProgramUnknown", {}, root / "data", "", {}, "name their folder with --assets-dir DIR"},
      {"GivenAssetsAFile", root / "file", root / "data", program, {}, "it is not a folder"},
      {"GivenAssetsWithoutRemoteDefaults",
       noRemote,
       root / "data",
       program,
       {},
       "it has no remote_config.json"},
      {"DataIsAFile",
       {},
       root / "file",
       program,
       {},
       "--data-dir " + (root / "file").string() + ": cannot keep the saved data there"},
      {"DataUnderAFile",
       {},
       root / "file" / "data",
       program,
       {},
       "cannot keep the saved data there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionOptions options;
    options.assetsFolder = c.assetsOption;
    options.dataFolder = c.dataOption;
    const ProgramFolders::Located located = ProgramFolders::Locate(options, c.program);
    if (c.assets.empty()) {
      EXPECT_FALSE(located.folders.has_value());
      EXPECT_THAT(located.problem, HasSubstr(c.refusal));
      continue;
    }
    ASSERT_TRUE(located.folders.has_value()) << located.problem;
    EXPECT_EQ(located.folders->assets, c.assets);
    EXPECT_EQ(located.folders->data, c.dataOption);
    // The test makes no data folder itself, so finding one shows that Locate created it.
    EXPECT_TRUE(std::filesystem::is_directory(c.dataOption));
  }
}

}  // namespace
}  // namespace app
