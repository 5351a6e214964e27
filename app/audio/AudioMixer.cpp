/*
 * Keeps a fixed set of voices, each a view of samples with a read position. Play fills a voice,
 * Mix advances them all and sums them, and one mutex guards voices, master volume and limiter
 * between the two threads.
 */
#include "app/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

float ClampVolume(float volume) {
  // NaN needs its own test, because std::clamp would hand it back unchanged.
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void AudioMixer::Play(std::span<const float> samples, float volume) {
  if (samples.empty()) {
    return;
  }
  const std::lock_guard lock(mutex_);
  if (masterVolume_ == 0.0f) {
    return;
  }
  for (Voice& voice : voices_) {
    // Position 0 means Mix has not read this voice yet, so raising its volume cannot cause a jump
    // in the sound.
    if (voice.position == 0 && voice.samples.data() == samples.data() &&
        voice.samples.size() == samples.size()) {
      voice.volume = std::max(voice.volume, ClampVolume(volume));
      return;
    }
  }
  Voice* chosen = &voices_[0];
  for (Voice& voice : voices_) {
    if (!voice.IsPlaying()) {
      chosen = &voice;
      break;
    }
    // Cannot wrap: an idle voice has already ended the search, so position is below size for both
    // voices compared.
    const std::size_t left = voice.samples.size() - voice.position;
    if (left < chosen->samples.size() - chosen->position) {
      chosen = &voice;
    }
  }
  *chosen = {.samples = samples, .position = 0, .volume = ClampVolume(volume)};
}

void AudioMixer::SetMasterVolume(float volume) {
  const std::lock_guard lock(mutex_);
  masterVolume_ = ClampVolume(volume);
  if (masterVolume_ == 0.0f) {
    for (Voice& voice : voices_) {
      // Moving the position to the end is what makes IsPlaying false.
      voice.position = voice.samples.size();
    }
  }
}

float AudioMixer::MasterVolume() const {
  const std::lock_guard lock(mutex_);
  return masterVolume_;
}

std::size_t AudioMixer::PlayingCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.IsPlaying(); }));
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (!voice.IsPlaying()) {
      continue;
    }
    const std::size_t count = std::min(out.size(), voice.samples.size() - voice.position);
    const float gain = voice.volume * masterVolume_;
    for (std::size_t i = 0; i < count; ++i) {
      out[i] += voice.samples[voice.position + i] * gain;
    }
    voice.position += count;
  }
  // Runs under the lock and after the whole sum, since its gain carries over from buffer to
  // buffer.
  limiter_.Process(out);
}

}  // namespace app
