// A wide tunnel's parameter record as a layout gives it (the input is the JSON text), on a
// small tunnel of four segments, a pivot template and a collectable group of six pieces for
// each colour: the tunnel loads the record, saves it back to a text that loads as the same
// record, fills its segments at the start, gives the runner its XP against the record's
// limits, reshapes itself at the runner's entry and opens its groups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FrameScript.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ParameterRoundTrip.h"
#include "level_objects/CollectableController.h"
#include "level_objects/WideTunnel.h"
#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"

namespace {

using platform::SceneObject;
using platform::World;

constexpr int kSegments = 4;
constexpr int kColours = 4;
constexpr int kPiecesPerGroup = 6;
// Frames after the entry: the segments slide for 0.5 s, then the groups open one by one.
constexpr int kEntryFrames = 60;

platform::TemplateRef PivotTemplate() {
  return platform::MakeTemplate("Player-ParentPivot", [](World& world) -> SceneObject& {
    SceneObject& pivot = world.CreateObject("Player-ParentPivot");
    world.CreateObject("Anchor", &pivot);
    return pivot;
  });
}

platform::TemplateRef GroupTemplate(int colour) {
  const std::string name = "Group " + std::to_string(colour);
  return platform::MakeTemplate(name, [name](World& world) -> SceneObject& {
    SceneObject& root = world.CreateObject(name);
    auto& group = world.CreateObject("Swing", &root).AddComponent<Korvane::CollectableController>();
    for (int i = 0; i < kPiecesPerGroup; ++i) {
      group.collectables.emplace_back(world.CreateObject("Piece", &group.Owner()));
    }
    return root;
  });
}

Korvane::WideTunnel& BuildTunnel(World& world) {
  SceneObject& root = world.CreateObject("WideTunnel");
  auto& tunnel = root.AddComponent<Korvane::WideTunnel>();
  SceneObject& body = world.CreateObject("Body", &root);
  tunnel.tunnelParent = body;
  for (int i = 0; i < kSegments; ++i) {
    SceneObject& segment = world.CreateObject("Segment " + std::to_string(i), &body);
    segment.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    tunnel.tunnelPiece.emplace_back(segment);
    tunnel.materialTunnelPiece.emplace_back(segment);
    if (i < 2) {
      tunnel.enableTunnelPiece.emplace_back(segment);
    }
  }
  tunnel.finishGate = world.CreateObject("FinishGate", &root);
  tunnel.parentPivot = PivotTemplate();
  for (int colour = 0; colour < kColours; ++colour) {
    tunnel.collectable.push_back(GroupTemplate(colour));
  }
  return tunnel;
}

void MakeRunner(World& world) {
  auto& player =
      world.CreateObject("Player").AddComponent<Korvane::PlayerController::PlayerControllerSM>();
  player.SetEnabled(false);
  Korvane::PlayerController::PlayerControllerSM::instance = player;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::testing::TestWorld world(0.02f);
  world.AddSystem<platform::TweenEngine>();
  world.AddSystem<platform::ObjectPool>(world);
  MakeRunner(world);
  Korvane::WideTunnel& tunnel = BuildTunnel(world);
  tunnel.LoadParameters(fuzz::AsText(data, size));
  fuzz::RequireRoundTrip(tunnel.Data, tunnel.SaveParameters());

  platform::Ref<Korvane::WideTunnel> held(tunnel);
  const auto act = [held](auto action) {
    return [held, action] {
      if (Korvane::WideTunnel* live = held.Get()) {
        action(*live);
      }
    };
  };
  auto& script = world.CreateObject("Script").AddComponent<fuzz::FrameScript>();
  script.actions = {
      act([](Korvane::WideTunnel& t) { t.HitContanct(3.0f); }),
      act([](Korvane::WideTunnel& t) { t.AddXp(5.0f); }),
      act([](Korvane::WideTunnel& t) { t.AddXp(1e9f); }),
      act([](Korvane::WideTunnel& t) { t.AdjustElementPosition(); }),
  };
  world.Step(kEntryFrames);
  Korvane::PlayerController::PlayerControllerSM::instance = nullptr;
  return 0;
}
