#include "content/HitAnswer.h"

#include <algorithm>

#include "content/RunningLevel.h"
#include "level_objects/ObstacleController.h"
#include "main/GamePause.h"
#include "platform/core/World.h"

namespace Korvane::Content {

void HitAnswer::OnStart() {
  for (const auto& edge : edges) {
    if (platform::UiImage* image = edge.Get()) {
      image->color = {flash.r, flash.g, flash.b, 0.0f};
    }
  }
}

void HitAnswer::OnFrame() {
  if (!gathered_ && LevelIsRunning()) {
    Gather();
  }
  float hits = 0.0f;
  for (const auto& obstacle : obstacles_) {
    if (const ObstacleController* live = obstacle.Get()) {
      hits += live->obstacleHit;
    }
  }
  if (hits > hits_) {
    Answer();
  }
  hits_ = hits;
  Fade();
  // A pause during the hit-stop holds it too: the pause gives back the slowed clock when it
  // ends, and the hit-stop then runs out and gives back the normal one.
  const auto* pause = GetWorld().FindService<Main::GamePause>();
  if (Stopping() && (pause == nullptr || !pause->IsPaused())) {
    stoppedFor_ += GetWorld().Time().unscaledFrameTime;
    if (stoppedFor_ >= stopSeconds) {
      EndStop();
    }
  }
}

void HitAnswer::OnDestroy() {
  if (Stopping()) {
    EndStop();
  }
}

void HitAnswer::Gather() {
  gathered_ = true;
  for (auto* obstacle :
       GetWorld().FindComponentsInScene<ObstacleController>(platform::Search::IncludeInactive)) {
    obstacles_.emplace_back(*obstacle);
    hits_ += obstacle->obstacleHit;
  }
}

void HitAnswer::Answer() {
  flashAge_ = 0.0f;
  if (platform::FeedbackPlayer* player = sound.Get()) {
    player->Play();
  }
  // The clock's scale and physics step are slowed together, as the game's speed setting
  // keeps them, and put back together.
  platform::Clock& clock = GetWorld().Time();
  if (!Stopping() && clock.timeScale == 1.0f) {
    normalStep_ = clock.fixedStep;
    clock.timeScale = stopScale;
    clock.fixedStep = normalStep_ * stopScale;
    stoppedFor_ = 0.0f;
  }
}

void HitAnswer::Fade() {
  if (flashAge_ < 0.0f) {
    return;
  }
  const float left = std::max(0.0f, 1.0f - flashAge_ / flashSeconds);
  for (const auto& edge : edges) {
    if (platform::UiImage* image = edge.Get()) {
      image->color = {flash.r, flash.g, flash.b, flash.a * left};
    }
  }
  flashAge_ = left > 0.0f ? flashAge_ + GetWorld().Time().unscaledFrameTime : -1.0f;
}

void HitAnswer::EndStop() {
  stoppedFor_ = -1.0f;
  platform::Clock& clock = GetWorld().Time();
  if (clock.timeScale == stopScale) {
    clock.timeScale = 1.0f;
    clock.fixedStep = normalStep_;
  }
}

}  // namespace Korvane::Content
