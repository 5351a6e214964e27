/*
 * Hashes the runner's position after each frame and notes the finish row when the game enters Win
 * or Fail. Text joins these with the level and money as they stand when it is called, so it
 * belongs after the last AfterFrame.
 */
#include "app/replays/RunDigest.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "economy/FinishSlot.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/core/World.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

using Korvane::Main::CORE;
using Korvane::Main::GameStates;

// The finish row nearest to the runner: the row of the capsule it stopped at.
int RowNear(const platform::World& world, float runnerZ) {
  // Stays -1 when the scene has no finish slot; at equal distances the first slot found wins.
  int row = -1;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Korvane::FinishSlot* slot : world.FindComponentsInScene<Korvane::FinishSlot>()) {
    const float distance = std::abs(slot->Owner().transform.Position().z - runnerZ);
    if (distance < nearest) {
      nearest = distance;
      row = slot->slotId;
    }
  }
  return row;
}

}  // namespace

void RunDigest::AfterFrame(const platform::World& world) {
  ++frames_;
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    // A frame without a runner still feeds the hash, so the moment the runner appears shapes the
    // path too.
    path_.Add(std::uint64_t{0});
  } else {
    const platform::Vec3 at = player->Owner().transform.Position();
    path_.Add(at.x);
    path_.Add(at.y);
    path_.Add(at.z);
  }
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  const bool stopped = data != nullptr && (data->GameState() == GameStates::Win ||
                                           data->GameState() == GameStates::Fail);
  // Just the frame that enters the stop picks the row; later stopped frames leave it alone.
  if (stopped && !stopped_ && player != nullptr) {
    row_ = RowNear(world, player->Owner().transform.Position().z);
  }
  stopped_ = stopped;
}

std::string RunDigest::Text() const {
  const Korvane::Main::LevelManager* level = CORE::LEVELMANAGER.Get();
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  // currentLevel 0 prints as level 1; widening before the addition keeps it from overflowing.
  return fmt::format("{} frames, level {}, money {}, row {}, path {}", frames_,
                     level != nullptr ? std::int64_t{level->currentLevel} + 1 : 0,
                     data != nullptr ? data->Money() : 0, row_, path_.Hex());
}

}  // namespace app
