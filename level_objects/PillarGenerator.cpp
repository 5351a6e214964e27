/*
 * Turns the strip's length into a number of slots, then walks them once at start, drawing at
 * random whether each gets a pillar and how that pillar is placed. Odd settings are reported
 * first; only an empty strip, an unset template or an absent random source ends the work early.
 */
#include "level_objects/PillarGenerator.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/RandomSource.h"

namespace Korvane {

namespace {

constexpr float kMaxSink = 5.0f;
constexpr float kMinWidth = 3.0f;
constexpr float kMaxWidth = 4.0f;

}  // namespace

int PillarGenerator::SlotCount() const {
  // Also false for NaN.
  if (!(bounds.z > 0.0f)) {
    return 0;
  }
  // Tested before the cast, as converting a huge or infinite float to int is undefined. Below the
  // cap, a length of 2.3 gives 3 slots (z = 0, 1, 2) and 3.0 also gives 3.
  if (bounds.z >= static_cast<float>(kMaxSlots)) {
    return kMaxSlots;
  }
  return static_cast<int>(std::ceil(bounds.z));
}

void PillarGenerator::OnStart() {
  platform::Logger& log = GetWorld().Log();
  if (std::isnan(bounds.z) || std::isnan(bounds.x)) {
    log.Warning(
        "Pillar strip '{}' has bounds ({}, {}, {}); a NaN length gives no slots and a NaN "
        "width puts every pillar at x 0",
        Owner().name, bounds.x, bounds.y, bounds.z);
  }
  if (bounds.z > static_cast<float>(kMaxSlots)) {
    log.Warning("Pillar strip '{}' is {} long; it stops at {} slots", Owner().name, bounds.z,
                kMaxSlots);
  }
  // Only a warning: the loop still runs with the value as it is.
  if (!(treshold >= 0.0f && treshold <= 1.0f)) {
    log.Warning("Pillar strip '{}' has threshold {}, outside 0..1", Owner().name, treshold);
  }
  const int slots = SlotCount();
  // Leaves before the template and random source are looked at, so an empty strip does not
  // complain about either.
  if (slots == 0) {
    return;
  }
  if (!Pillar) {
    log.Warning("Pillar strip '{}' has no pillar to place", Owner().name);
    return;
  }
  auto* random = GetWorld().FindService<platform::RandomSource>();
  if (random == nullptr) {
    log.Warning("Pillar strip '{}' finds no random source; no pillars", Owner().name);
    return;
  }
  for (int z = 0; z < slots; ++z) {
    // Written as "not greater", so a NaN threshold fills no slot.
    if (!(random->Value() > treshold)) {
      continue;
    }
    platform::Transform& pillar = GetWorld().Copy(*Pillar, &Owner()).transform;
    // A skipped slot uses one draw and a filled one four: the test, x, depth, width. Adding or
    // reordering draws changes every later pillar for the same seed.
    const float x = random->Range(-bounds.x, bounds.x);
    const float y = -kMaxSink * random->Value();
    pillar.SetLocalPosition({x, y, static_cast<float>(z)});
    pillar.SetLocalRotation(platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float width = random->Range(kMinWidth, kMaxWidth);
    pillar.SetLocalScale({width, 1.0f, width});
  }
}

}  // namespace Korvane
