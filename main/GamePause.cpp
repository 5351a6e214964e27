/*
 * Keeps the clock at zero for as long as a byte of reason bits is non-zero. Pause() and Resume()
 * each ask IsPausedFor() first, so a repeated call leaves both the byte and the clock alone.
 */
#include "main/GamePause.h"

#include <memory>

#include "platform/core/World.h"

namespace Korvane::Main {

namespace {
std::uint8_t Bit(PauseReason reason) {
  return static_cast<std::uint8_t>(reason);
}
}  // namespace

GamePause& GamePause::Of(platform::World& world) {
  if (GamePause* pause = world.FindService<GamePause>()) {
    return *pause;
  }
  auto pause = std::make_shared<GamePause>(world);
  world.SetService(pause);
  return *pause;
}

void GamePause::Pause(PauseReason reason) {
  if (IsPausedFor(reason)) {
    return;
  }
  platform::Clock& clock = world_.Time();
  // Only the first reason saves the rates: a second would save the zeros written below, and the
  // last Resume() would restore a stopped clock.
  if (reasons_ == 0) {
    heldTimeScale_ = clock.timeScale;
    heldFixedStep_ = clock.fixedStep;
  }
  reasons_ = static_cast<std::uint8_t>(reasons_ | Bit(reason));
  clock.timeScale = 0.0f;
  clock.fixedStep = 0.0f;
}

void GamePause::Resume(PauseReason reason) {
  if (!IsPausedFor(reason)) {
    return;
  }
  reasons_ = static_cast<std::uint8_t>(reasons_ & ~Bit(reason));
  // Settings (1) and Away (2) together give 3; letting go of Settings leaves 2, so the clock stays
  // stopped.
  if (reasons_ == 0) {
    platform::Clock& clock = world_.Time();
    clock.timeScale = heldTimeScale_;
    clock.fixedStep = heldFixedStep_;
  }
}

void GamePause::Set(PauseReason reason, bool paused) {
  if (paused) {
    Pause(reason);
  } else {
    Resume(reason);
  }
}

bool GamePause::IsPausedFor(PauseReason reason) const {
  return (reasons_ & Bit(reason)) != 0;
}

}  // namespace Korvane::Main
