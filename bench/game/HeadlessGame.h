#pragma once

#include <cstdint>
#include <memory>

#include "app/backends/HeadlessBackend.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace bench {

// The game as the program's headless run has it, booted into the game scene of one level of
// the shipped assets from a fresh save: its own world with saved values in memory (the program
// writes them to disk, which is the device's cost, not the game's), the seeded random numbers,
// the headless program's vibration and the screen of a 540 x 960 window. Input comes only from
// `input`.
class HeadlessGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // `level` counts from 1.
  HeadlessGame(int level, std::uint64_t seed);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  platform::World& World() { return world_; }
  platform::ScriptedInputBackend& Input() { return *input_; }

 private:
  app::HeadlessBackend backend_;
  std::shared_ptr<platform::ScriptedInputBackend> input_ =
      std::make_shared<platform::ScriptedInputBackend>();
  platform::World world_;
};

}  // namespace bench
