/*
 * Compares the scene with what it remembered from the frame before and plays a feedback for each
 * kind of change; only a bought upgrade arrives as an event. The first frame reserves room, and
 * the first frame of the run gathers the level's pieces with their starting values. The watchers
 * come after that, and each stores the new values once it has compared them.
 */
#include "content/GameSounds.h"

#include "content/RunningLevel.h"
#include "economy/FinishCapsule.h"
#include "economy/Handle.h"
#include "economy/SpinWheel.h"
#include "economy/UpgradeButton.h"
#include "level_objects/ObstacleController.h"
#include "platform/core/World.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

namespace {

// A player that is unset or gone is passed over, so any of the sounds may be left out.
void Play(const platform::Ref<platform::FeedbackPlayer>& player) {
  if (platform::FeedbackPlayer* live = player.Get()) {
    live->Play();
  }
}

}  // namespace

void GameSounds::OnStart() {
  for (auto* button : GetWorld().FindComponentsInScene<Tools::UpgradeSystem::UpgradeButton>(
           platform::Search::IncludeInactive)) {
    button->OnUpgrade.Listen(*this, [this] { Play(upgradeBought); });
  }
}

void GameSounds::OnFrame() {
  if (!roomMade_) {
    MakeRoom();
  }
  const bool running = LevelIsRunning();
  // Gathering comes before the watchers, so their first comparison already has the level's real
  // starting values.
  if (running && !gathered_) {
    GatherLevel();
  }
  if (const auto* runner = PlayerController::PlayerControllerSM::instance.Get()) {
    WatchRunner(*runner, running);
  }
  WatchLevel();
  WatchWheel();
}

void GameSounds::MakeRoom() {
  roomMade_ = true;
  std::size_t obstacles = 0;
  std::size_t capsules = 0;
  GetWorld().ForEachComponentInScene<ObstacleController>(
      platform::Search::IncludeInactive, [&obstacles](ObstacleController&) { ++obstacles; });
  GetWorld().ForEachComponentInScene<FinishCapsule>(platform::Search::IncludeInactive,
                                                    [&capsules](FinishCapsule&) { ++capsules; });
  // Counted ahead so that adding the pieces at the start of the run need not grow the lists,
  // unless more have appeared since.
  obstacles_.reserve(obstacles);
  capsules_.reserve(capsules);
}

void GameSounds::GatherLevel() {
  gathered_ = true;
  const platform::World& world = GetWorld();
  world.ForEachComponentInScene<ObstacleController>(platform::Search::IncludeInactive,
                                                    [this](ObstacleController& obstacle) {
                                                      obstacles_.emplace_back(obstacle);
                                                      // Hits and bursts from before the gathering go into
                                                      // the starting totals and make no sound.
                                                      obstacleHits_ += obstacle.obstacleHit;
                                                    });
  world.ForEachComponentInScene<FinishCapsule>(platform::Search::IncludeInactive,
                                               [this](FinishCapsule& capsule) {
                                                 capsules_.emplace_back(capsule);
                                                 bursts_ += capsule.IsExploded() ? 1 : 0;
                                               });
  if (const auto* wheel = world.FindComponentInScene<Tools::SpinWheel::SpinWheel>(
          platform::Search::IncludeInactive)) {
    handle_ = wheel->handle;
    if (const Tools::SpinWheel::Handle* handle = handle_.Get()) {
      // Without this starting value the first look at the wheel would compare with 0 and could
      // tick for nothing.
      multiplier_ = handle->multiplier;
    }
  }
}

void GameSounds::WatchRunner(const PlayerController::PlayerControllerSM& runner, bool running) {
  // The first sight of the runner only records its values; compared with the initial zeros, they
  // would pass for gains.
  const bool first = !runnerSeen_;
  runnerSeen_ = true;
  if (!first && runner.weaponLevel > weaponLevel_) {
    Play(weaponTier);
  }
  // The shop and the saved upgrades change these before the run; only a gate does during it.
  if (!first && running) {
    // When one value rises and the other falls in the same frame, the helping sound wins and the
    // other stays silent.
    const bool helps = runner.fireRate > fireRate_ || runner.fireRange > fireRange_;
    const bool hurts = runner.fireRate < fireRate_ || runner.fireRange < fireRange_;
    if (helps) {
      Play(gateHelps);
    } else if (hurts) {
      Play(gateHurts);
    }
    if (runner.moveSpeed > moveSpeed_) {
      Play(speedUp);
    }
  }
  // Stored outside the run too, so what the shop changed is already known when the run starts and
  // is not taken for a gate.
  weaponLevel_ = runner.weaponLevel;
  moveSpeed_ = runner.moveSpeed;
  fireRate_ = runner.fireRate;
  fireRange_ = runner.fireRange;
}

void GameSounds::WatchLevel() {
  float hits = 0.0f;
  for (const auto& obstacle : obstacles_) {
    if (const ObstacleController* live = obstacle.Get()) {
      hits += live->obstacleHit;
    }
  }
  if (hits > obstacleHits_) {
    Play(obstacleHit);
  }
  // The total may fall, as an obstacle that is gone no longer adds to it. With hits of 3 and 2 it
  // is 5; once the first obstacle goes it is 2, silently, and the next hit makes 3 and plays.
  obstacleHits_ = hits;
  int bursts = 0;
  for (const auto& capsule : capsules_) {
    // A burst capsule is destroyed a moment later: it stays counted.
    const FinishCapsule* live = capsule.Get();
    bursts += live == nullptr || live->IsExploded() ? 1 : 0;
  }
  if (bursts > bursts_) {
    Play(capsuleBurst);
  }
  bursts_ = bursts;
}

void GameSounds::WatchWheel() {
  const Tools::SpinWheel::Handle* handle = handle_.Get();
  // The handle is empty until GatherLevel finds a wheel, and stays so in a scene without one.
  if (handle == nullptr) {
    return;
  }
  if (handle->multiplier != multiplier_) {
    Play(wheelTick);
  }
  multiplier_ = handle->multiplier;
}

}  // namespace Korvane::Content
