#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level_layout/LevelDataFile.h"
#include "platform/core/Template.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Tools::LevelEditor {
namespace {

using platform::LogLevel;
using platform::testing::TestWorld;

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
  EXPECT_EQ(Json::parse(first.ParametersJSON), Json::parse(R"({"RequiredHitCount": 4})"));
  EXPECT_EQ(first.RootTransfrom.LocalPosition, platform::Vec3(1, 2, 3));
  EXPECT_EQ(first.RootTransfrom.LocalRotation, platform::Quat(0, 0, 1, 0));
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
  EXPECT_EQ(layout->levelObjects.size(), 1u);
  EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, "piece 0 left out: no template at"));
  EXPECT_TRUE(store.world.Log().Contains(LogLevel::Error, "piece 1 left out: member"));

  for (const char* broken : {"{\"levelObjects\": [", "[]", "{\"levelObjects\": 3}"}) {
    EXPECT_TRUE(ReadLevelData(broken, store.resources, "Level 4.json")->levelObjects.empty());
  }
  EXPECT_EQ(store.world.Log().Count(LogLevel::Error), 5u);
}

TEST(LevelDataFile, ALayoutThatCannotBeReadGivesAnEmptyLevelWithOneError) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  std::string deep = R"({"levelObjects": [{"Object": "Pieces/Block", "ParametersJSON": )";
  for (int i = 0; i < 100000; ++i) {
    deep += R"({"A": )";
  }
  deep += "1" + std::string(100000, '}') + "}]}";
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
    std::ofstream(folder / name) << R"({"levelObjects": [{"Object": "Pieces/Block"}]})";
  }
  EXPECT_EQ(AddLevelFolder(store.resources, folder, "Levels"), 2);
  EXPECT_NE(store.resources.Find<LevelData>("Levels/Level 0"), nullptr);
  EXPECT_NE(store.resources.Find<LevelData>("Levels/Level 1"), nullptr);
  EXPECT_EQ(store.resources.Find<LevelData>("Levels/Level 2"), nullptr);
  EXPECT_EQ(store.world.Log().Count(LogLevel::Warning), 2u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Korvane::Tools::LevelEditor
