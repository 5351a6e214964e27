// A level layout file's text (the input) read against the game's own pieces, then built as
// the level manager builds it, each piece's parameters loaded between its creation and its
// start, and played for a few frames. Any text gives a layout; every piece it keeps names a
// template and is built.
#include <cstddef>
#include <cstdint>

#include "content/FinishArea.h"
#include "content/Gates.h"
#include "content/LevelPieces.h"
#include "content/TrackPieces.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "level_layout/LevelDataFile.h"
#include "level_layout/LevelEditor.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace {
constexpr int kPlayFrames = 5;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Korvane::Tools::LevelEditor;
  platform::testing::TestWorld world(0.02f);
  world.AddSystem<platform::PhysicsWorld>();
  world.AddSystem<platform::TweenEngine>();
  world.AddSystem<platform::ObjectPool>(world);
  platform::ResourceStore& resources = world.Resources();
  Korvane::Content::RegisterLevelPieces(resources);
  Korvane::Content::RegisterTrackPieces(resources);
  Korvane::Content::RegisterGates(resources);
  Korvane::Content::RegisterFinishArea(resources);

  const std::shared_ptr<LevelData> layout =
      ReadLevelData(fuzz::AsText(data, size), resources, "fuzz");
  fuzz::Require(layout != nullptr, "any text gives a layout");
  for (const LevelObject& piece : layout->levelObjects) {
    fuzz::Require(piece.Object != nullptr, "every piece kept names a template");
  }

  platform::SceneObject& level = world.CreateObject("Level");
  auto& editor = world.CreateObject("LevelEditor").AddComponent<LevelEditor>();
  editor.levelParent = level;
  editor.LevelData(layout);
  editor.LoadData();
  fuzz::Require(level.transform.ChildCount() == layout->levelObjects.size(),
                "every piece of the layout is built");
  world.Step(kPlayFrames);
  return 0;
}
