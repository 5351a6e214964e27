// A multiplier gate's parameter record as a layout gives it (the input is the JSON text), on
// the game's own gate template: once in a level-editing world, where loading refreshes the
// gate's look, and once in play, where the gate starts with the record, sways and runs as it
// says, takes hits and drops its planks. Its saved text loads back as the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "content/Gates.h"
#include "fuzz/support/FrameScript.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ParameterRoundTrip.h"
#include "level_objects/DesignTime.h"
#include "level_objects/MultiplierGate.h"
#include "main/GameData.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace {

using Korvane::Gameplay::Gate::MultiplierGate;

// Frames of play after the gate starts: enough for its sway, its run and its falling planks.
constexpr int kPlayFrames = 40;

MultiplierGate& PlaceGate(platform::World& world) {
  Korvane::Content::RegisterGates(world.Resources());
  const auto gateTemplate =
      world.Resources().Find<platform::Template>(Korvane::Content::kMultiplierGatePath);
  fuzz::Require(gateTemplate != nullptr, "the game registers its gate");
  auto* gate = world.Copy(*gateTemplate).FindComponentInDescendants<MultiplierGate>();
  fuzz::Require(gate != nullptr, "the gate template carries its component");
  return *gate;
}

void Edit(std::string_view text) {
  platform::testing::TestWorld world;
  world.AddSystem<platform::TweenEngine>();
  world.SetService(std::make_shared<Korvane::DesignTime>());
  MultiplierGate& gate = PlaceGate(world);
  gate.LoadParameters(text);
  fuzz::RequireRoundTrip(gate.Data, gate.SaveParameters());
  gate.OnDesignEdit();
}

void Play(std::string_view text) {
  platform::testing::TestWorld world(0.02f);
  world.AddSystem<platform::PhysicsWorld>();
  world.AddSystem<platform::TweenEngine>();
  world.CreateObject("Data").AddComponent<Korvane::Main::GameData>();
  MultiplierGate& gate = PlaceGate(world);
  gate.LoadParameters(text);
  platform::Ref<MultiplierGate> held(gate);
  auto& script = world.CreateObject("Script").AddComponent<fuzz::FrameScript>();
  const auto hit = [held](float value) {
    return [held, value] {
      if (MultiplierGate* live = held.Get()) {
        live->UpdateGateValue(value);
      }
    };
  };
  script.actions = {hit(1.0f), hit(2.5f), hit(1e6f), hit(-3.0f), [held] {
                      if (MultiplierGate* live = held.Get()) {
                        live->FallWood();
                        live->Unlock(1e30f);
                      }
                    }};
  world.Step(kPlayFrames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Edit(text);
  Play(text);
  return 0;
}
