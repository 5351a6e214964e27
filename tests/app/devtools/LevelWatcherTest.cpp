/*
 * Edits level files under a running game and checks what the watcher does with them about a second
 * later. The fixture copies the assets, starts a session, adds the watcher and remembers the level
 * on screen and its piece count. The tests then save a file, run 60 frames and compare: a valid
 * save of the current level replaces it, a save of another level only changes the stored layout,
 * and a malformed save leaves the level standing with a notice and a logged error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/devtools/LevelWatcher.h"
#include "app/devtools/ReloadNotice.h"
#include "app/session/GameSession.h"
#include "foundation/CORE.h"
#include "level_layout/LevelData.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/data/JsonReader.h"
#include "platform/ui/TextLabel.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using Korvane::Main::CORE;
using ::testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

// The game on a copy of the assets, with the watcher the window adds, its first level built.
class LevelWatcherTest : public ::testing::Test {
 protected:
  // A failed assertion here also keeps the test body from running, so the tests may rely on a live
  // level.
  void SetUp() override {
    // The folder is named after the running test, so saves in one test do not reach another's
    // assets. For a parameterised test the name includes the case, such as NoJson after a slash.
    folder_ = testing::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::copy(KORVANE_ASSETS_DIR, folder_ / "assets",
                          std::filesystem::copy_options::recursive);
    options_.assetsFolder = folder_ / "assets";
    options_.dataFolder = folder_ / "data";
    session_ = std::make_unique<GameSession>(options_, SessionDevices{});
    World().AddSystem<LevelWatcher>(options_.assetsFolder / "levels");
    Run(30);
    // Kept as a `Ref` so that a test can later ask whether this very manager still exists; a
    // reload of the scene destroys it and creates another.
    level_ = CORE::LEVELMANAGER.Get();
    ASSERT_TRUE(level_.IsAlive());
    piecesBefore_ = PiecesOnScreen();
  }

  platform::World& World() { return session_->World(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      session_->RunFrame(kFrame);
    }
  }
  std::filesystem::path LevelFile(int number) const {
    return options_.assetsFolder / "levels" / ("Level " + std::to_string(number) + ".json");
  }
  // Saves the file as an editor would: new contents and a later modification time.
  void Save(int number, const std::string& text) const {
    const std::filesystem::path file = LevelFile(number);
    const auto before = std::filesystem::last_write_time(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    // The time is set from the old one rather than left to the clock: a save soon after the copy
    // could otherwise carry a time too close to the earlier one to be seen as a change.
    std::filesystem::last_write_time(file, before + std::chrono::seconds(2));
  }
  // Counts the children of the level's parent object and gives 0 when the manager, its editor or
  // the parent is missing, so a level that is gone reads as no pieces.
  std::size_t PiecesOnScreen() const {
    const auto* manager = CORE::LEVELMANAGER.Get();
    const auto* editor = manager != nullptr ? manager->LevelEditor.Get() : nullptr;
    const auto* parent = editor != nullptr ? editor->levelParent.Get() : nullptr;
    return parent != nullptr ? parent->transform.ChildCount() : 0;
  }
  // The file's first `count` pieces, as a file.
  std::string FirstPieces(int number, std::size_t count) const {
    // The document is dereferenced unchecked, so the file must exist and parse; that makes this
    // fit for the copied assets but not for a file already saved with broken text.
    platform::Json document = *platform::ReadJsonFile(LevelFile(number)).document;
    platform::Json& pieces = document["levelObjects"];
    // `count` must not exceed the number of pieces in the list, or the range would start past its
    // end.
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(count), pieces.end());
    return document.dump(2);
  }

  std::filesystem::path folder_;
  SessionOptions options_;
  std::unique_ptr<GameSession> session_;
  platform::Ref<Korvane::Main::LevelManager> level_;
  std::size_t piecesBefore_ = 0;
};

TEST_F(LevelWatcherTest, ASavedLevelOnScreenIsBuiltAgainFromItsFileWithinASecond) {
  // The file is cut to 5 pieces, so the level must start with more for the later count to prove
  // anything.
  ASSERT_GT(piecesBefore_, 5u);
  Save(1, FirstPieces(1, 5));
  Run(60);
  EXPECT_FALSE(level_.IsAlive()) << "the game scene was not loaded again";
  const auto* manager = CORE::LEVELMANAGER.Get();
  ASSERT_NE(manager, nullptr);
  // Levels count from zero in the manager but from one in the file names, so Level 1.json is level
  // 0.
  EXPECT_EQ(manager->currentLevel, 0);
  EXPECT_EQ(PiecesOnScreen(), 5u);
  EXPECT_EQ(CORE::DATA->GameState(), Korvane::Main::GameStates::PreGame);
  EXPECT_EQ(ReloadNotice::Find(World()), nullptr);
}

TEST_F(LevelWatcherTest, AnotherLevelsFileIsTakenWithoutLeavingTheLevelOnScreen) {
  Save(2, FirstPieces(2, 3));
  Run(60);
  EXPECT_TRUE(level_.IsAlive());
  EXPECT_EQ(PiecesOnScreen(), piecesBefore_);
  // Resource names count from zero as well: the file just saved, Level 2.json, is found as
  // "Levels/Level 1".
  const auto layout =
      World().Resources().Find<Korvane::Tools::LevelEditor::LevelData>("Levels/Level 1");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->levelObjects.size(), 3u);
}

struct Malformed {
  const char* name;
  const char* text;
  // Text expected in the logged error; the on-screen notice is only checked for the file name and
  // "not reloaded".
  const char* says;
};

class MalformedLevelTest : public LevelWatcherTest,
                           public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedLevelTest, KeepsTheLevelAndSaysWhyOnScreenAndInTheLog) {
  Save(1, GetParam().text);
  Run(60);
  EXPECT_TRUE(level_.IsAlive()) << "the level was built again";
  EXPECT_EQ(PiecesOnScreen(), piecesBefore_);
  const platform::TextLabel* notice = ReloadNotice::Find(World());
  ASSERT_NE(notice, nullptr);
  EXPECT_THAT(notice->text, HasSubstr("Level 1.json not reloaded"));
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, "Level 1.json not reloaded"));
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, GetParam().says));
}

// The rows fail at successive depths: text that is not JSON, valid JSON without the piece list,
// and a proper list whose one piece is unknown.
INSTANTIATE_TEST_SUITE_P(
    LevelFiles, MalformedLevelTest,
    ::testing::Values(
        Malformed{"NoJson", "{\"levelObjects\": [", "the level stays as it was"},
        Malformed{"NoPieceList", "{\"pieces\": []}", "it has no \"levelObjects\" list"},
        Malformed{"AnUnknownPiece", R"({"levelObjects": [{"Object": "LevelPieces/NoSuchPiece"}]})",
                  "1 of its 1 pieces cannot be placed"}),
    [](const ::testing::TestParamInfo<Malformed>& test) { return test.param.name; });

}  // namespace
}  // namespace app
