// A speed zone's parameter record as a layout gives it (the input is the JSON text): the zone
// of the game's own template loads it between its creation and its start, saves it back to a
// text that loads as the same record, and starts and runs with whatever it took.
#include <cstddef>
#include <cstdint>

#include "content/TrackPieces.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ParameterRoundTrip.h"
#include "level_objects/SpeedModifier.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/testing/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::testing::TestWorld world;
  world.AddSystem<platform::PhysicsWorld>();
  Korvane::Content::RegisterTrackPieces(world.Resources());
  const auto zoneTemplate = world.Resources().Find<platform::Template>("LevelPieces/SpeedModifier");
  fuzz::Require(zoneTemplate != nullptr, "the game registers its speed zone");

  auto* zone = world.Copy(*zoneTemplate).FindComponent<Korvane::SpeedModifier>();
  fuzz::Require(zone != nullptr, "the speed zone template carries its component");
  zone->LoadParameters(fuzz::AsText(data, size));
  fuzz::RequireRoundTrip(zone->Data, zone->SaveParameters());
  world.Step(3);
  return 0;
}
