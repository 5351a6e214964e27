#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Geometry.h"
#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Korvane {

// An experience ring in flight from a weapon gate to the HUD's progress icon. Each frame it
// closes a growing fraction of the way to the point behind the icon (so the approach depends
// on the frame rate), after 0.6 s it shrinks away, and on vanishing it gives the runner
// xpValue + 1 weapon XP and punches the icon. A finished ring is hidden, not destroyed, or goes
// back to its pool when a pool made it; a ring its pool hands out again starts its flight
// exactly as a fresh copy does (its first step comes in the next frame, from the template's
// colours, with an empty trail).
class StackElement : public platform::Component {
 public:
  static constexpr int kTopLevel = 3;
  // The shrink begins once `timer` passes this.
  static constexpr float kShrinkAt = 0.06f;
  static constexpr float kShrinkSeconds = 0.25f;

  bool isEnter = false;  // the shrink has begun
  // The ring's level, clamped to 0..3 at its start: its colour, and XP - 1.
  int xpValue = 0;
  platform::Vec3 offset{0.0f};
  platform::Ref<platform::MeshRenderer> mesh;
  // By level; four entries.
  std::vector<platform::Color> colors;
  platform::Color trailColor;
  platform::Ref<platform::TrailRenderer> trail;
  float timer = 0.0f;  // grows by a tenth of the frame time every frame

  // Gives the trail its own material (the template's colours), which every frame of the flight
  // tints: made with the ring (at a pool's warm-up), not in its first flight. The ring's mesh
  // owns one only once its level's colour is set.
  void OnCreate() override;
  void OnStart() override;
  void OnSpawned() override;
  void OnFrame() override;

 private:
  // What OnStart does for a fresh ring: the colour of its level, the clock from zero.
  void Launch();
  void Fly();
  void TintTrail();
  void Vanish();

  bool targetWarned_ = false;
  // Set once started: a later spawn is a reuse. The template's colours, as found then.
  bool started_ = false;
  platform::Color meshStartColor_{};
  platform::Color trailStartColor_{};
  // A reused ring launches in its first frame after the spawn, as a fresh one starts then.
  bool launchDue_ = false;
  std::uint64_t spawnFrame_ = 0;
};

}  // namespace Korvane
