/*
 * Checks the reading of level layouts, from a single JSON text and from a folder of numbered
 * files. ReadLevelData resolves each piece's path against the resource store, leaves out a piece
 * it cannot use, and gives an empty level when the text as a whole cannot be read. AddLevelFolder
 * builds on such layouts: it registers the playable ones under consecutive names from
 * "Levels/Level 0" and reports the rest. The world's log is part of the result in both cases, so
 * tests look for messages and often count them, which is why they start from a fresh Store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_layout/LevelDataFile.h"
#include "platform/core/Template.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Tools::LevelEditor {
namespace {

using platform::LogLevel;
using platform::testing::TestWorld;

// A world whose resource store knows a single template, "Pieces/Block". The world has to stay the
// first member, because the reference below is bound to its store while the members are being
// initialised.
struct Store {
  TestWorld world;
  platform::ResourceStore& resources = world.Resources();
  platform::TemplateRef block = platform::MakeTemplate(
      "Block", [](platform::World& w) -> platform::SceneObject& { return w.CreateObject("B"); });
  Store() { resources.Add("Pieces/Block", block); }
};

TEST(LevelDataFile, ReadsPiecesWithDefaultsForLeftOutMembersAndBothParameterForms) {
  Store store;
  auto layout = ReadLevelData(R"({"levelObjects": [
      {"Object": "Pieces/Block", "ParametersJSON": {"RequiredHitCount": 4},
       "RootTransfrom": {"LocalPosition": [1, 2, 3], "LocalRotation": [0, 1, 0, 0]}},
      {"Object": "Pieces/Block", "ActiveSelf": false, "ParametersJSON": "{\"A\": 1}"}]})",
                              store.resources, "test");
  ASSERT_EQ(layout->levelObjects.size(), 2u);
  const LevelObject& first = layout->levelObjects[0];
  EXPECT_EQ(first.Object, store.block);
  EXPECT_TRUE(first.ActiveSelf);
  // Parameters given as an object are turned back into text, whose spacing may differ, so both
  // sides are parsed before they are compared. Parameters given as a string are kept character by
  // character, which the last check of this test compares directly.
  EXPECT_EQ(Json::parse(first.ParametersJSON), Json::parse(R"({"RequiredHitCount": 4})"));
  EXPECT_EQ(first.RootTransfrom.LocalPosition, platform::Vec3(1, 2, 3));
  // The file lists a rotation with w last, while the constructor takes w first: the 1 in second
  // place in the file is y, the third argument here.
  EXPECT_EQ(first.RootTransfrom.LocalRotation, platform::Quat(0, 0, 1, 0));
  // The scale was left out of the piece, so it must be 1 on every axis and not 0.
  EXPECT_EQ(first.RootTransfrom.LocalScale, platform::Vec3(1, 1, 1));
  EXPECT_FALSE(layout->levelObjects[1].ActiveSelf);
  EXPECT_EQ(layout->levelObjects[1].ParametersJSON, R"({"A": 1})");
}

TEST(LevelDataFile, UnreadablePiecesAreLeftOutAndAnUnreadableFileGivesAnEmptyLevel) {
  Store store;
  auto layout = ReadLevelData(R"({"levelObjects": [
      {"Object": "Pieces/Missing"},
      {"Object": "Pieces/Block", "RootTransfrom": {"LocalScale": [1, 1]}},
      {"Object": "Pieces/Block"}]})",
                              store.resources, "Level 3.json");
  // The two bad pieces do not cost the level its good one. The log names a piece by its position
  // in the file, counted from 0.
  EXPECT_EQ(layout->levelObjects.size(), 1u);
  EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, "piece 0 left out: no template at"));
  EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, "piece 1 left out: member"));

  // Three ways to lose the whole level: text that is cut short, a root that is not an object, and
  // a piece list that is not an array.
  for (const char* broken : {"{\"levelObjects\": [", "[]", "{\"levelObjects\": 3}"}) {
    EXPECT_TRUE(ReadLevelData(broken, store.resources, "Level 4.json")->levelObjects.empty());
  }
  // Two pieces left out and three unreadable texts, with one error each.
  EXPECT_EQ(store.world.Log().Count(LogLevel::Error), 5u);
}

TEST(LevelDataFile, ALayoutThatCannotBeReadGivesAnEmptyLevelWithOneError) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // Closed properly, so this is well-formed JSON and nothing but its depth can be the reason to
  // refuse it. A reader that recursed once per level without a limit could run out of stack here.
  std::string deep = R"({"levelObjects": [{"Object": "Pieces/Block", "ParametersJSON": )";
  for (int i = 0; i < 100000; ++i) {
    deep += R"({"A": )";
  }
  deep += "1" + std::string(100000, '}') + "}]}";
  // 1e999 is beyond a double, whose largest value is about 1.8e308. It fails in the parser, so it
  // costs the whole level and not just its piece.
  const Case cases[] = {
      {"a number beyond a double",
       R"({"levelObjects": [{"Object": "Pieces/Block",
           "RootTransfrom": {"LocalPosition": [1e999, 0, 0]}}]})",
       "number overflow"},
      {"parameters nested 100,000 deep", deep, "deeper than 64"},
      {"cut short", R"({"levelObjects": [{"Object": "Pieces/Bl)", "parse error"},
      {"pieces of the wrong type", R"({"levelObjects": "Pieces/Block"})", "\"levelObjects\""},
  };
  for (const Case& c : cases) {
    // A new store for each case keeps the count of one error from including those of the cases
    // before it.
    Store store;
    EXPECT_TRUE(ReadLevelData(c.text, store.resources, "Level 5.json")->levelObjects.empty())
        << c.name;
    EXPECT_EQ(store.world.Log().Count(LogLevel::Error), 1u) << c.name;
    EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, "Level 5.json")) << c.name;
    EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, c.reason)) << c.name;
  }
}

TEST(LevelDataFile, APieceWithMembersOfTheWrongTypeIsLeftOutAlone) {
  Store store;
  // The text itself parses, so each wrong type costs its own piece and one error: four bad pieces,
  // four errors, and the fifth piece remains.
  auto layout = ReadLevelData(R"({"levelObjects": [
      {"Object": "Pieces/Block", "ActiveSelf": "yes"},
      {"Object": 7},
      {"Object": "Pieces/Block", "ParametersJSON": [1]},
      {"Object": "Pieces/Block", "ChildTransfrom": {"LocalRotation": "none"}},
      {"Object": "Pieces/Block"}]})",
                              store.resources, "Level 6.json");
  EXPECT_EQ(layout->levelObjects.size(), 1u);
  EXPECT_EQ(store.world.Log().Count(LogLevel::Error), 4u);
}

TEST(LevelDataFile, AFolderOfLevelFilesRegistersThemByTheirZeroBasedIndex) {
  Store store;
  const platform::testing::ScratchFolder scratch("level-folder");
  const std::filesystem::path& folder = scratch.Path();
  for (const char* name : {"Level 1.json", "Level 2.json", "notes.txt", "Level 0.json"}) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the folder is read.
    std::ofstream(folder / name) << R"({"levelObjects": [{"Object": "Pieces/Block"}]})";
  }
  // File numbers start at 1 and resource indices at 0, so "Level 1.json" becomes "Levels/Level 0".
  // "Level 0.json" has no index to go to and is passed over with a warning, as is "notes.txt",
  // which makes the two warnings counted below.
  EXPECT_EQ(AddLevelFolder(store.resources, folder, "Levels"), 2);
  EXPECT_NE(store.resources.Find<LevelData>("Levels/Level 0"), nullptr);
  EXPECT_NE(store.resources.Find<LevelData>("Levels/Level 1"), nullptr);
  EXPECT_EQ(store.resources.Find<LevelData>("Levels/Level 2"), nullptr);
  EXPECT_EQ(store.world.Log().Count(LogLevel::Warning), 2u);
  std::filesystem::remove_all(folder);
}

// A folder with levels that can never end: each is an error naming its file, and the levels
// after it move up, so the game plays the next playable one instead of an empty track.
struct FolderCase {
  const char* name;
  // File name and text; a null text makes a FIFO of that name.
  std::vector<std::pair<const char*, const char*>> files;
  // Which files' layouts are registered, in order (by the one piece's x position).
  std::vector<float> played;
  // Parts of messages that must be in the log. Further errors do not fail the test.
  std::vector<const char*> errors;
};

// GoogleTest finds this function by its name and prints the case with it. Without it a failure
// would show the raw bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelFolder : public ::testing::TestWithParam<FolderCase> {};

// The three layouts differ in the x position of their one piece, which serves as a mark: after
// loading, it tells which file ended up at which index.
constexpr const char* kAt1 = R"({"levelObjects": [{"Object": "Pieces/Block",
    "RootTransfrom": {"LocalPosition": [1, 0, 0]}}]})";
constexpr const char* kAt2 = R"({"levelObjects": [{"Object": "Pieces/Block",
    "RootTransfrom": {"LocalPosition": [2, 0, 0]}}]})";
constexpr const char* kAt3 = R"({"levelObjects": [{"Object": "Pieces/Block",
    "RootTransfrom": {"LocalPosition": [3, 0, 0]}}]})";

// Puts a comma before every piece but the first, so that the text is valid JSON for any count,
// including 0.
std::string ManyPieces(std::size_t count) {
  std::string text = R"({"levelObjects": [)";
  for (std::size_t i = 0; i < count; ++i) {
    text += std::string(i == 0 ? "" : ",") + R"({"Object": "Pieces/Block"})";
  }
  return text + "]}";
}

TEST_P(LevelFolder, LeavesOutWhatCanNeverEndAndNamesIt) {
  const FolderCase& c = GetParam();
  Store store;
  const platform::testing::ScratchFolder scratch(std::string("level-folder-") + c.name);
  for (const auto& [name, text] : c.files) {
    const std::filesystem::path file = scratch.Path() / name;
    // Null makes a FIFO, and the words "many" and "huge" stand for content that is generated
    // below. Any other text is written as it is.
    if (text == nullptr) {
      // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
      // opened this file would hang the test instead of failing it.
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else if (std::string_view(text) == "many") {
      // One piece over the limit. At 27 bytes a piece the file has about 135,000 bytes, well below
      // the size limit, so the count alone is the reason to refuse it.
      std::ofstream(file) << ManyPieces(kMostLevelPieces + 1);
    } else if (std::string_view(text) == "huge") {
      // A playable layout followed by blanks, which JSON allows. The blanks alone use up the
      // limit, so the layout in front takes the file past it.
      std::ofstream(file) << kAt1 << std::string(kMostLevelFileBytes, ' ');
    } else {
      std::ofstream(file) << text;
    }
  }
  EXPECT_EQ(AddLevelFolder(store.resources, scratch.Path(), "Levels"),
            static_cast<int>(c.played.size()));
  for (std::size_t i = 0; i < c.played.size(); ++i) {
    const auto layout = store.resources.Find<LevelData>("Levels/Level " + std::to_string(i));
    ASSERT_NE(layout, nullptr) << i;
    EXPECT_EQ(layout->levelObjects.at(0).RootTransfrom.LocalPosition.x, c.played[i]) << i;
  }
  // The index after the last expected one must be free, so that nothing beyond the list was
  // registered.
  EXPECT_EQ(store.resources.Find<LevelData>("Levels/Level " + std::to_string(c.played.size())),
            nullptr);
  for (const char* error : c.errors) {
    EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, error)) << error;
  }
}

// Indices stay without gaps: with files 1 and 3, the third file becomes index 1. When two files
// share a number, as "Level 1.json" and "Level 01.json" do, neither is taken, because nothing
// tells which one is meant. The FIFO gives two errors, one for what it is and one for the level
// without pieces that results.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFolder,
    ::testing::Values(
        FolderCase{"Gap",
                   {{"Level 1.json", kAt1}, {"Level 3.json", kAt3}},
                   {1, 3},
                   {"Level 2.json is missing"}},
        FolderCase{"TwoFilesOfOneNumber",
                   {{"Level 1.json", kAt1}, {"Level 01.json", kAt2}, {"Level 2.json", kAt3}},
                   {3},
                   {"Level 01.json and ", "Level 1.json have one number"}},
        FolderCase{"EmptyFile",
                   {{"Level 1.json", ""}, {"Level 2.json", kAt2}},
                   {2},
                   {"Level 1.json has no piece"}},
        FolderCase{"NoPieces",
                   {{"Level 1.json", R"({"levelObjects": []})"}, {"Level 2.json", kAt2}},
                   {2},
                   {"Level 1.json has no piece"}},
        FolderCase{"Fifo",
                   {{"Level 1.json", nullptr}, {"Level 2.json", kAt2}},
                   {2},
                   {"a FIFO", "Level 1.json has no piece"}},
        FolderCase{"LargerThanTheLimit",
                   {{"Level 1.json", "huge"}, {"Level 2.json", kAt2}},
                   {2},
                   {"larger than the 1048576 bytes"}},
        FolderCase{"MorePiecesThanTheLimit",
                   {{"Level 1.json", "many"}, {"Level 2.json", kAt2}},
                   {2},
                   {"more than the 5000 allowed"}},
        FolderCase{"NothingPlayable", {{"Level 1.json", ""}}, {}, {"has no playable level"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Korvane::Tools::LevelEditor
