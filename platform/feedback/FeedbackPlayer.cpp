/*
 * Runs a list of timed effects against the world's game time. Play notes the start and fires what
 * is due at once; each late frame then fires what has come due since, moves the running scale
 * punches and ends the play when nothing is left. fired_ marks by index what has gone off.
 * punches_ is not cleared by Play, so a punch in progress keeps its resting scale through a
 * replay.
 */
#include "platform/feedback/FeedbackPlayer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/feedback/SoundOutput.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/Haptics.h"
#include "platform/tween/TweenShapes.h"

namespace platform {

namespace {
// Game time summed from float frame times falls a hair short of a delay; that still counts.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

double FeedbackPlayer::Now() const {
  return GetWorld().Time().gameTime;
}

void FeedbackPlayer::Play() {
  start_ = Now();
  playing_ = true;
  fired_.assign(effects.size(), 0);
  FireDue();
}

void FeedbackPlayer::Stop() {
  playing_ = false;
  for (const Punch& punch : punches_) {
    if (SceneObject* target = punch.target.Get()) {
      target->transform.SetLocalScale(punch.restingScale);
    }
  }
  punches_.clear();
}

float FeedbackPlayer::Length() const {
  float length = 0.0f;
  for (const FeedbackEffect& effect : effects) {
    length = std::max(length, EffectEnd(effect));
  }
  return length;
}

bool FeedbackPlayer::IsPlaying() const {
  if (!playing_) {
    return false;
  }
  const bool waiting = std::find(fired_.begin(), fired_.end(), 0) != fired_.end();
  // The time test covers effects that run on by themselves after firing. The punches_ test holds
  // the play open until MovePunches has put the last resting scale back.
  return waiting || !punches_.empty() || Now() - start_ + kTimeTolerance < Length();
}

void FeedbackPlayer::OnLateFrame() {
  if (playing_) {
    FireDue();
  }
  // Moved before the IsPlaying test, so a punch that finishes in this frame no longer keeps the
  // play open.
  MovePunches();
  if (playing_ && !IsPlaying()) {
    playing_ = false;
  }
}

void FeedbackPlayer::FireDue() {
  // effects is public and may have grown since Play; an added entry starts unfired and goes off
  // once its delay has passed.
  fired_.resize(effects.size(), 0);
  const double elapsed = Now() - start_ + kTimeTolerance;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const float delay = std::visit([](const auto& e) { return e.delay; }, effects[i]);
    if (fired_[i] == 0 && elapsed >= delay) {
      fired_[i] = 1;
      Fire(effects[i]);
    }
  }
}

void FeedbackPlayer::Fire(const FeedbackEffect& effect) {
  World& world = GetWorld();
  if (const auto* shake = std::get_if<CameraShakeEffect>(&effect)) {
    if (Camera* camera = Camera::Main(world)) {
      camera->Shake(shake->shake);
    }
  } else if (const auto* sound = std::get_if<SoundEffect>(&effect)) {
    if (auto* output = world.FindService<SoundOutput>()) {
      output->PlaySound(sound->sound, sound->volume);
    }
  } else if (const auto* haptic = std::get_if<HapticEffect>(&effect)) {
    if (auto* haptics = world.FindService<Haptics>()) {
      haptics->Play({.amplitude = haptic->amplitude, .duration = haptic->seconds});
    }
  } else if (const auto* punch = std::get_if<ScalePunchEffect>(&effect)) {
    StartPunch(*punch);
  } else if (const auto* flash = std::get_if<ScreenFlashEffect>(&effect)) {
    if (auto* screen = world.FindService<ScreenFlash>()) {
      screen->Start(flash->color, flash->seconds, Now());
    }
  }
}

void FeedbackPlayer::StartPunch(const ScalePunchEffect& effect) {
  // A held target that gives null does not fall back to the owner; the punch is dropped.
  SceneObject* target = effect.target.IsHeld() ? effect.target.Get() : &Owner();
  if (target == nullptr) {
    return;
  }
  for (Punch& punch : punches_) {
    if (punch.target.Get() == target) {
      // restingScale is left alone because the target is mid-swing: with a rest of 1.0 and a
      // current scale of 1.15, reading it again would make 1.15 the new rest.
      punch.effect = effect;
      punch.start = Now();
      return;
    }
  }
  punches_.push_back({effect, Ref<SceneObject>(target), target->transform.LocalScale(), Now()});
}

void FeedbackPlayer::MovePunches() {
  const double now = Now();
  std::erase_if(punches_, [now](const Punch& punch) {
    SceneObject* target = punch.target.Get();
    if (target == nullptr) {
      return true;
    }
    const float seconds = punch.effect.seconds;
    // A punch of 0.2 seconds, 0.05 after its start, is at 0.25. Zero or negative seconds count as
    // finished, which also avoids the division.
    const float progress =
        seconds > 0.0f ? static_cast<float>((now - punch.start) / seconds) : 1.0f;
    if (progress >= 1.0f) {
      target->transform.SetLocalScale(punch.restingScale);
      return true;
    }
    const float swing = PunchSwing(punch.effect.vibrato, punch.effect.elasticity, progress);
    target->transform.SetLocalScale(punch.restingScale + punch.effect.amount * swing);
    return false;
  });
}

}  // namespace platform
