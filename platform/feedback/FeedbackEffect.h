#pragma once

#include <string>
#include <variant>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Geometry.h"
#include "platform/render/CameraShake.h"

namespace platform {

// The effects a feedback player can hold, each starting `delay` seconds of game time after the
// player is told to play. Every one goes through a narrow door and is skipped quietly when that
// door is missing from the world.

// Shakes the main camera's view (Camera::Shake).
struct CameraShakeEffect {
  float delay = 0.0f;
  CameraShakeDef shake{};
};

// Through the SoundOutput service.
struct SoundEffect {
  float delay = 0.0f;
  std::string sound{};
  float volume = 1.0f;
};

// Through the Haptics service, so the player's vibration setting applies.
struct HapticEffect {
  float delay = 0.0f;
  float amplitude = 1.0f;
  float seconds = 0.05f;
};

// Kicks the local scale of `target` (the player's own object when none is held) by `amount`
// and swings it back to where it was.
struct ScalePunchEffect {
  float delay = 0.0f;
  Ref<SceneObject> target{};
  Vec3 amount{0.2f};
  float seconds = 0.2f;
  int vibrato = 10;         // full swings over the punch
  float elasticity = 1.0f;  // 0: swings only outward; 1: as far inward
};

// Through the ScreenFlash service that the program draws.
struct ScreenFlashEffect {
  float delay = 0.0f;
  Color color = Color::White();
  float seconds = 0.2f;
};

using FeedbackEffect =
    std::variant<CameraShakeEffect, SoundEffect, HapticEffect, ScalePunchEffect, ScreenFlashEffect>;

// Seconds from the start of a play to the end of the effect.
float EffectEnd(const FeedbackEffect& effect);

}  // namespace platform
