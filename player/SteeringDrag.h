#pragma once

namespace platform {
class World;
}

namespace Korvane::PlayerController {

// A drag is steered as if every frame lasted this long, whatever the frame rate: the same finger
// distance then moves the runner the same at 30, 60 or 120 frames per second, and through a
// hitch.
inline constexpr float kSteeringFrameTime = 1.0f / 60.0f;

// Pixels of the HUD's reference width per screen pixel (reference width ÷ screen width), so one
// finger distance as a share of the screen steers the same on every screen. 1 without a UI
// system, and for a screen of no width.
float SteeringPixelScale(const platform::World& world);

// The finger's sideways screen delta in pixels of the HUD's reference width.
inline float SteeringPixels(const platform::World& world, float screenDeltaX) {
  return screenDeltaX * SteeringPixelScale(world);
}

// How far one screen pixel of drag steers: units of local x (Move) or degrees (CircularMovement)
// for the sensitivity given. What a bot divides by to find the drag that reaches a lane.
inline float SteeringUnitsPerPixel(const platform::World& world, float sensitivity) {
  return SteeringPixelScale(world) * kSteeringFrameTime * sensitivity;
}

}  // namespace Korvane::PlayerController
