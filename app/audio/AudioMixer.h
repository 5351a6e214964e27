#pragma once

#include <array>
#include <mutex>
#include <span>

#include "app/audio/PeakLimiter.h"
#include "app/audio/SoundBank.h"

namespace app {

// Mixes the sounds that are playing into the output device's buffer. The device pulls from
// its own thread (Mix) while the game starts sounds from the main thread (Play), hence the
// lock; both hold it only for a copy or a short loop, and neither allocates.
class AudioMixer {
 public:
  static constexpr std::size_t kVoices = 24;

  // `samples` must outlive the mixer (the sound bank's). With every voice busy the voice
  // closest to its end makes room. A volume outside 0..1 is clamped, NaN counts as silent.
  // The same samples asked for again before their voice has begun (a burst of plays in one
  // frame) stay one voice, at the loudest volume asked: a burst never stacks into clipping nor
  // takes every voice. Nothing starts while the master volume is 0.
  void Play(std::span<const float> samples, float volume);
  // A master volume of 0 also ends every voice at once, so sound switched back on starts clean
  // rather than in the middle of what was asked for while it was off.
  void SetMasterVolume(float volume);
  float MasterVolume() const;
  std::size_t PlayingCount() const;

  // Fills `out` (mono) with the sum of the playing voices at the master volume, through a
  // limiter, so no sample reaches full scale however many voices play.
  void Mix(std::span<float> out);

 private:
  struct Voice {
    std::span<const float> samples;
    std::size_t position = 0;
    float volume = 0.0f;

    bool IsPlaying() const { return position < samples.size(); }
  };

  mutable std::mutex mutex_;
  std::array<Voice, kVoices> voices_{};
  float masterVolume_ = 1.0f;
  PeakLimiter limiter_{SoundBank::kSampleRate};
};

}  // namespace app
