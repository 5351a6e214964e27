#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

namespace Korvane {

// Scatters copies of `Pillar` over a strip once, when it starts: one slot per whole unit of
// `bounds.z`, each filled when a random draw beats `treshold`, at a random x within
// ±`bounds.x`, sunk by up to 5 units, widened 3 to 4 times. Draws come from the world's
// RandomSource, so a seeded run scatters the same pillars.
class PillarGenerator : public platform::Component {
 public:
  // More slots than a level could show are a design error; the strip stops there.
  static constexpr int kMaxSlots = 10000;

  platform::TemplateRef Pillar;
  float treshold = 0.5f;        // 0..1
  platform::Vec3 bounds{0.0f};  // x: half-width, z: length; y unused

  // How many slots `bounds.z` gives: z = 0, 1, … while z < bounds.z, at most kMaxSlots.
  int SlotCount() const;

  void OnStart() override;
};

}  // namespace Korvane
