/*
 * Loads small layouts through LevelEditor and checks the objects that appear under its level
 * parent. A test makes pieces from templates, hands the layout over with LevelData and calls
 * LoadData, which replaces what is under the parent, places each piece and passes on its
 * parameters. Parameters arrive between a component's creation and its start, so a test that looks
 * at the start has to step the world first. The others read the result straight after loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "level_layout/ILevelObject.h"
#include "level_layout/LevelEditor.h"
#include "level_layout/PrefabJson.h"
#include "platform/core/Template.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Tools::LevelEditor {
namespace {

using platform::LogLevel;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;
using platform::testing::TestWorld;

// A level piece with parameters that remembers what it saw at its creation and start.
class Gate : public platform::Component, public ILevelObject {
 public:
  // Fields ties each JSON name to its member, and both saving and loading go through that list. A
  // member that isn't listed would be neither written nor read.
  struct PrefabData {
    int RequiredHitCount = 3;
    float Multiplier = 1.0f;
    static constexpr auto Fields() {
      return std::tuple{Field("RequiredHitCount", &PrefabData::RequiredHitCount),
                        Field("Multiplier", &PrefabData::Multiplier)};
    }
  };
  PrefabData Data;
  // No test loads -1 and it isn't the default, so this value left in place would show that the
  // hook never ran.
  int hitsAtCreation = -1;
  int hitsAtStart = -1;

  std::string SaveParameters() override { return SavePrefabJson(Data); }
  // The owner's name goes into the log message when the text is refused, which is how an error can
  // be traced to its piece.
  void LoadParameters(std::string_view json) override { LoadPrefabJson(Data, json, Owner().name); }
  void OnCreate() override { hitsAtCreation = Data.RequiredHitCount; }
  void OnStart() override { hitsAtStart = Data.RequiredHitCount; }
};

platform::TemplateRef GateTemplate(bool storedActive = true) {
  // The flag is captured by value because the function runs later, when a level is loaded, and the
  // parameter is gone by then.
  return platform::MakeTemplate("Gate", [storedActive](platform::World& world) -> SceneObject& {
    SceneObject& root = world.CreateObject("Gate");
    root.AddComponent<Gate>();
    // This child gives the template something for the child placement to act on. Its y of 5
    // differs from what the tests ask for, so a placement that was added rather than set would
    // show.
    world.CreateObject("Body", &root).transform.SetLocalPosition({0.0f, 5.0f, 0.0f});
    root.SetActive(storedActive);
    return root;
  });
}

// A template with no children and no parameters to load, the counterpart to the gate.
platform::TemplateRef PlainTemplate() {
  return platform::MakeTemplate("Block", [](platform::World& world) -> SceneObject& {
    SceneObject& root = world.CreateObject("Block");
    root.transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    return root;
  });
}

// Parent and editor are created from the world, so the world has to be declared first. The
// constructor then names the parent under which the editor builds its levels.
struct Scene {
  TestWorld world;
  SceneObject& parent = world.CreateObject("Level");
  LevelEditor& editor = world.CreateObject("Editor").AddComponent<LevelEditor>();
  Scene() { editor.levelParent = parent; }
};

TransformInfo Placement(Vec3 position, Quat rotation, Vec3 scale) {
  TransformInfo placement;
  placement.LocalPosition = position;
  placement.LocalRotation = rotation;
  placement.LocalScale = scale;
  return placement;
}

// A null template is allowed here and stands for a piece that names none. Without a second
// argument the piece carries empty parameter text.
LevelObject Piece(platform::TemplateRef object, std::string parameters = "") {
  LevelObject piece;
  piece.Object = std::move(object);
  piece.ParametersJSON = std::move(parameters);
  return piece;
}

TEST(LevelEditor, LoadingTwiceLeavesOnlyTheSecondCopyNamedExactlyAsTheTemplate) {
  Scene scene;
  auto layout = std::make_shared<LevelData>();
  layout->levelObjects.push_back(Piece(GateTemplate()));
  layout->levelObjects.push_back(Piece(PlainTemplate()));
  scene.editor.LevelData(layout);

  scene.editor.LoadData();
  // The second load destroys this gate. A plain reference would dangle, while a Ref can still be
  // asked whether its target is alive.
  platform::Ref<SceneObject> firstGate(scene.parent.transform.Child(0).Owner());
  scene.editor.LoadData();

  EXPECT_FALSE(firstGate.IsAlive());
  // There is no step between the load and this count, so the first copies have to leave the parent
  // during LoadData itself. Otherwise there would be 4 children.
  ASSERT_EQ(scene.parent.transform.ChildCount(), 2u);
  EXPECT_EQ(scene.parent.transform.Child(0).Owner().name, "Gate");
  EXPECT_EQ(scene.parent.transform.Child(1).Owner().name, "Block");
}

TEST(LevelEditor, ParametersArriveAfterCreationAndBeforeStartAndOnlyNamedMembersChange) {
  Scene scene;
  auto layout = std::make_shared<LevelData>();
  layout->levelObjects.push_back(Piece(GateTemplate(), R"({"RequiredHitCount": 9})"));
  scene.editor.LevelData(layout);
  scene.editor.LoadData();
  // OnStart has run by the end of this step. Creation saw the template's 3 and start sees the 9
  // from the layout, so the parameters came in between.
  scene.world.Step();

  const Gate* gate = scene.parent.transform.Child(0).Owner().FindComponent<Gate>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->hitsAtCreation, 3);
  EXPECT_EQ(gate->hitsAtStart, 9);
  // The text doesn't name this member, so it keeps the template's value.
  EXPECT_EQ(gate->Data.Multiplier, 1.0f);
}

TEST(LevelEditor, InactivePiecesArePlacedAndOnlyPiecesWithChildrenTakeTheChildPlacement) {
  Scene scene;
  const Quat turned = platform::RotationFromEuler({0.0f, 90.0f, 0.0f});
  auto layout = std::make_shared<LevelData>();
  LevelObject gatePiece = Piece(GateTemplate());
  // The piece is switched off by its layout entry, not by its template. It is still placed in
  // full, root and child alike.
  gatePiece.ActiveSelf = false;
  gatePiece.RootTransfrom = Placement({1, 2, 3}, turned, {1, 1, 4});
  gatePiece.ChildTransfrom = Placement({0, 0, 7}, turned, {3, 3, 3});
  LevelObject blockPiece = Piece(PlainTemplate());
  blockPiece.RootTransfrom = Placement({0, 0, 20}, platform::kIdentityRotation, {1, 1, 1});
  blockPiece.ChildTransfrom = Placement({9, 9, 9}, turned, {5, 5, 5});
  layout->levelObjects = {gatePiece, blockPiece};
  scene.editor.LevelData(layout);
  scene.editor.LoadData();

  SceneObject& gate = scene.parent.transform.Child(0).Owner();
  EXPECT_FALSE(gate.IsActiveSelf());
  EXPECT_EQ(gate.transform.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(gate.transform.LocalScale(), Vec3(1, 1, 4));
  // The rotation is compared by angle because a quaternion and its negative describe the same
  // turn, and rounding may change the last digits.
  EXPECT_TRUE(platform::AngleBetween(gate.transform.LocalRotation(), turned) < 1e-3f);
  EXPECT_EQ(gate.transform.Child(0).LocalPosition(), Vec3(0, 0, 7));
  EXPECT_EQ(gate.transform.Child(0).LocalScale(), Vec3(3, 3, 3));

  SceneObject& block = scene.parent.transform.Child(1).Owner();
  // The block has no child, so its child placement of (9, 9, 9) is dropped: it neither moves the
  // root nor creates an object to carry it.
  EXPECT_EQ(block.transform.LocalPosition(), Vec3(0, 0, 20));
  EXPECT_EQ(block.transform.ChildCount(), 0u);
}

TEST(LevelEditor, APieceStoredInactiveGetsNoParameters) {
  Scene scene;
  auto layout = std::make_shared<LevelData>();
  // Here the template itself is inactive, while the layout entry keeps its default of active. That
  // is enough to withhold the parameters, so the count stays at 3 and doesn't become 9.
  layout->levelObjects.push_back(
      Piece(GateTemplate(/*storedActive=*/false), R"({"RequiredHitCount": 9})"));
  scene.editor.LevelData(layout);
  scene.editor.LoadData();
  EXPECT_EQ(scene.parent.transform.Child(0).Owner().FindComponent<Gate>()->Data.RequiredHitCount,
            3);
}

TEST(LevelEditor, MalformedParametersKeepTheTemplateValuesAndTheRestOfTheLevelLoads) {
  Scene scene;
  auto layout = std::make_shared<LevelData>();
  // The first text breaks off after a complete RequiredHitCount of 9. That value must not be
  // applied on its own, so the gate keeps 3.
  layout->levelObjects = {Piece(GateTemplate(), R"({"RequiredHitCount": 9, "Multi)"),
                          Piece(nullptr), Piece(GateTemplate(), R"({"RequiredHitCount": 4})")};
  scene.editor.LevelData(layout);
  scene.editor.LoadData();

  // The entry without a template leaves no object behind, so three entries give two children and
  // Child(1) comes from entry 2. The log message counts by entry and therefore says piece 1.
  ASSERT_EQ(scene.parent.transform.ChildCount(), 2u);
  EXPECT_EQ(scene.parent.transform.Child(0).Owner().FindComponent<Gate>()->Data.RequiredHitCount,
            3);
  EXPECT_EQ(scene.parent.transform.Child(1).Owner().FindComponent<Gate>()->Data.RequiredHitCount,
            4);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Error, "Parameters of 'Gate' not loaded"));
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Error, "piece 1 names no template"));
}

TEST(LevelEditor, NoLayoutLeavesTheLevelAndTheToolFlagsRaiseOneAndLowerTheOther) {
  Scene scene;
  scene.world.CreateObject("Kept", &scene.parent);
  // No layout was ever set, so the load returns before it clears anything and the object made by
  // hand stays.
  scene.editor.LoadData();
  EXPECT_EQ(scene.parent.transform.ChildCount(), 1u);

  // Each question raises its own flag and lowers the other, so the two are never up together in
  // this sequence. Going through with the action lowers its flag again.
  scene.editor.SaveDataSure();
  scene.editor.ClearQuestion();
  EXPECT_FALSE(scene.editor.SaveSure);
  EXPECT_TRUE(scene.editor.ClearSure);
  scene.editor.SaveDataSure();
  EXPECT_TRUE(scene.editor.SaveSure);
  EXPECT_FALSE(scene.editor.ClearSure);
  scene.editor.SaveData();
  EXPECT_FALSE(scene.editor.SaveSure);

  scene.editor.ClearQuestion();
  // Clearing takes everything under the parent, including "Kept", which the editor didn't create.
  scene.editor.Clear();
  EXPECT_FALSE(scene.editor.ClearSure);
  EXPECT_EQ(scene.parent.transform.ChildCount(), 0u);
}

}  // namespace
}  // namespace Korvane::Tools::LevelEditor
