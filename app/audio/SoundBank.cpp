#include "app/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace app {

namespace {

// One voice of a synthesized sound: a tone gliding from `startHz` to `endHz`, with noise mixed
// in, under an envelope of a short attack and an exponential decay.
struct Tone {
  float seconds;
  float startHz;
  float endHz;
  float noise = 0.0f;  // 0: pure tone, 1: pure noise
  float decay = 6.0f;  // envelope falls by e every 1/decay seconds
  float delay = 0.0f;  // seconds before this voice starts
  float gain = 0.8f;
  bool square = false;  // a square wave sounds harder than a sine
};

// A fixed noise source, so every run synthesizes the same samples.
class NoiseSource {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 22222u;
};

std::vector<float> Synthesize(std::initializer_list<Tone> tones) {
  float length = 0.0f;
  for (const Tone& tone : tones) {
    length = std::max(length, tone.delay + tone.seconds);
  }
  std::vector<float> samples(static_cast<std::size_t>(length * SoundBank::kSampleRate) + 1, 0.0f);
  NoiseSource noise;
  constexpr float kAttack = 0.004f;  // seconds; avoids a click at the start
  for (const Tone& tone : tones) {
    const auto first = static_cast<std::size_t>(tone.delay * SoundBank::kSampleRate);
    const auto count = static_cast<std::size_t>(tone.seconds * SoundBank::kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float t = static_cast<float>(i) / SoundBank::kSampleRate;
      const float progress = t / tone.seconds;
      const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
      phase += hz / SoundBank::kSampleRate;
      phase -= std::floor(phase);
      const float wave =
          tone.square ? (phase < 0.5 ? 1.0f : -1.0f)
                      : std::sin(static_cast<float>(phase) * 2.0f * std::numbers::pi_v<float>);
      const float envelope = std::min(1.0f, t / kAttack) * std::exp(-tone.decay * t) *
                             (1.0f - progress);  // reaches 0 at the end: no click there either
      const float value = wave * (1.0f - tone.noise) + noise.Next() * tone.noise;
      samples[first + i] += value * envelope * tone.gain;
    }
  }
  for (float& sample : samples) {
    sample = std::clamp(sample, -1.0f, 1.0f);
  }
  return samples;
}

}  // namespace

SoundBank::SoundBank() {
  sounds_.push_back(
      {"click",
       Synthesize(
           {{.seconds = 0.05f, .startHz = 1800, .endHz = 1200, .decay = 40.0f, .gain = 0.5f}})});
  sounds_.push_back({"shot", Synthesize({{.seconds = 0.08f,
                                          .startHz = 900,
                                          .endHz = 300,
                                          .noise = 0.35f,
                                          .decay = 30.0f,
                                          .gain = 0.35f}})});
  sounds_.push_back(
      {"hit",
       Synthesize(
           {{.seconds = 0.12f, .startHz = 220, .endHz = 90, .noise = 0.6f, .decay = 25.0f}})});
  sounds_.push_back({"coin", Synthesize({{.seconds = 0.08f,
                                          .startHz = 988,
                                          .endHz = 988,
                                          .decay = 8.0f,
                                          .gain = 0.45f,
                                          .square = true},
                                         {.seconds = 0.25f,
                                          .startHz = 1319,
                                          .endHz = 1319,
                                          .decay = 8.0f,
                                          .delay = 0.07f,
                                          .gain = 0.45f,
                                          .square = true}})});
  sounds_.push_back(
      {"gate",
       Synthesize(
           {{.seconds = 0.3f, .startHz = 400, .endHz = 1200, .decay = 4.0f, .gain = 0.6f}})});
  sounds_.push_back({"gate_bad", Synthesize({{.seconds = 0.3f,
                                              .startHz = 500,
                                              .endHz = 160,
                                              .decay = 4.0f,
                                              .gain = 0.5f,
                                              .square = true}})});
  sounds_.push_back({"obstacle", Synthesize({{.seconds = 0.3f,
                                              .startHz = 90,
                                              .endHz = 40,
                                              .noise = 0.5f,
                                              .decay = 10.0f,
                                              .gain = 1.0f},
                                             {.seconds = 0.12f,
                                              .startHz = 1200,
                                              .endHz = 400,
                                              .noise = 0.8f,
                                              .decay = 30.0f,
                                              .gain = 0.4f}})});
  sounds_.push_back({"tick", Synthesize({{.seconds = 0.025f,
                                          .startHz = 3200,
                                          .endHz = 2600,
                                          .decay = 60.0f,
                                          .gain = 0.5f,
                                          .square = true}})});
  sounds_.push_back({"level_up", Synthesize({{.seconds = 0.1f,
                                              .startHz = 659,
                                              .endHz = 659,
                                              .decay = 5.0f,
                                              .gain = 0.4f,
                                              .square = true},
                                             {.seconds = 0.1f,
                                              .startHz = 880,
                                              .endHz = 880,
                                              .decay = 5.0f,
                                              .delay = 0.08f,
                                              .gain = 0.4f,
                                              .square = true},
                                             {.seconds = 0.4f,
                                              .startHz = 1319,
                                              .endHz = 1760,
                                              .decay = 4.0f,
                                              .delay = 0.16f,
                                              .gain = 0.4f,
                                              .square = true}})});
  sounds_.push_back(
      {"pop",
       Synthesize(
           {{.seconds = 0.1f, .startHz = 600, .endHz = 150, .noise = 0.2f, .decay = 20.0f}})});
  sounds_.push_back({"whoosh", Synthesize({{.seconds = 0.35f,
                                            .startHz = 200,
                                            .endHz = 200,
                                            .noise = 0.95f,
                                            .decay = 5.0f,
                                            .gain = 0.4f}})});
  sounds_.push_back({"run_stop", Synthesize({{.seconds = 0.25f,
                                              .startHz = 120,
                                              .endHz = 45,
                                              .noise = 0.15f,
                                              .decay = 12.0f,
                                              .gain = 0.9f}})});
  sounds_.push_back(
      {"level_start",
       Synthesize({{.seconds = 0.25f, .startHz = 300, .endHz = 900, .decay = 3.0f, .gain = 0.45f},
                   {.seconds = 0.3f,
                    .startHz = 600,
                    .endHz = 1200,
                    .decay = 4.0f,
                    .delay = 0.12f,
                    .gain = 0.35f}})});
  sounds_.push_back(
      {"upgrade",
       Synthesize({{.seconds = 0.12f, .startHz = 523, .endHz = 523, .decay = 6.0f, .gain = 0.4f},
                   {.seconds = 0.12f,
                    .startHz = 659,
                    .endHz = 659,
                    .decay = 6.0f,
                    .delay = 0.1f,
                    .gain = 0.4f},
                   {.seconds = 0.3f,
                    .startHz = 784,
                    .endHz = 784,
                    .decay = 5.0f,
                    .delay = 0.2f,
                    .gain = 0.4f}})});
  sounds_.push_back({"level_win", Synthesize({{.seconds = 0.2f,
                                               .startHz = 523,
                                               .endHz = 523,
                                               .decay = 3.0f,
                                               .gain = 0.4f,
                                               .square = true},
                                              {.seconds = 0.2f,
                                               .startHz = 659,
                                               .endHz = 659,
                                               .decay = 3.0f,
                                               .delay = 0.15f,
                                               .gain = 0.4f,
                                               .square = true},
                                              {.seconds = 0.2f,
                                               .startHz = 784,
                                               .endHz = 784,
                                               .decay = 3.0f,
                                               .delay = 0.3f,
                                               .gain = 0.4f,
                                               .square = true},
                                              {.seconds = 0.6f,
                                               .startHz = 1047,
                                               .endHz = 1047,
                                               .decay = 3.0f,
                                               .delay = 0.45f,
                                               .gain = 0.4f,
                                               .square = true}})});
  sounds_.push_back({"level_lose", Synthesize({{.seconds = 0.8f,
                                                .startHz = 392,
                                                .endHz = 130,
                                                .decay = 2.0f,
                                                .gain = 0.5f,
                                                .square = true}})});
}

std::span<const float> SoundBank::Find(std::string_view name) const {
  for (const Sound& sound : sounds_) {
    if (sound.name == name) {
      return sound.samples;
    }
  }
  return {};
}

std::vector<std::string_view> SoundBank::Names() const {
  std::vector<std::string_view> names;
  for (const Sound& sound : sounds_) {
    names.push_back(sound.name);
  }
  return names;
}

}  // namespace app
