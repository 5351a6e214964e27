#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/feedback/FeedbackEffect.h"

namespace platform {

// Plays a designer-made sequence of effects of feel (shakes, sounds, vibrations, punches,
// flashes), each at its delay after Play, on game time.
//
// Play while playing starts the sequence again from its beginning: effects with no delay fire
// once per Play, inside the call, so a burst of plays in one frame gives a burst of them;
// later effects fire once, timed from the latest Play. A punch already swinging restarts from
// the scale it began at, so repeated punches never creep. Effects that have fired carry on by
// themselves (a shake, a flash) except punches, which this player moves in its late steps.
class FeedbackPlayer : public Component {
 public:
  FeedbackPlayer() = default;
  explicit FeedbackPlayer(std::vector<FeedbackEffect> initialEffects)
      : effects(std::move(initialEffects)) {
    fired_.reserve(effects.size());
  }

  std::vector<FeedbackEffect> effects;

  void Play();
  // Drops the effects still waiting and puts punched objects back at their scale.
  void Stop();
  // From Play until the last effect has ended (or Stop).
  bool IsPlaying() const;
  // Seconds from Play to the end of the last effect.
  float Length() const;

  // Room for the marks of what has fired, made with the player (and its effects), so the first
  // Play in a level allocates nothing.
  void OnCreate() override { fired_.reserve(effects.size()); }
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

 private:
  struct Punch {
    ScalePunchEffect effect;
    Ref<SceneObject> target;
    Vec3 restingScale;
    double start;
  };

  double Now() const;
  void FireDue();
  void Fire(const FeedbackEffect& effect);
  void StartPunch(const ScalePunchEffect& effect);
  void MovePunches();

  std::vector<char> fired_;
  std::vector<Punch> punches_;
  double start_ = 0.0;
  bool playing_ = false;
};

}  // namespace platform
