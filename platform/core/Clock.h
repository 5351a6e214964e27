#pragma once

#include <cstdint>

namespace platform {

// The world's time. Game code reads it through World::Time().
struct Clock {
  // Seconds of game time this frame (scaled). Inside a physics step it reads the fixed step.
  float frameTime = 0.0f;
  float unscaledFrameTime = 0.0f;
  // Seconds of game time since the world began, as of this frame.
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  // Multiplies game time; 0 pauses everything that runs on game time.
  float timeScale = 1.0f;
  // Seconds of game time per physics step; 0 pauses physics stepping.
  float fixedStep = 0.02f;
  // A frame longer than this (a hitch, a breakpoint) counts only this much game time, so the
  // physics steps never pile up into a spiral.
  float maxFrameTime = 1.0f / 3.0f;
  // Frames per second the program should aim for; -1 lets it decide (vsync).
  int targetFrameRate = -1;
  std::uint64_t frameCount = 0;
  std::uint64_t physicsStepCount = 0;
  bool inPhysicsStep = false;
  // Game time not yet handed out as physics steps.
  double physicsBacklog = 0.0;
};

}  // namespace platform
