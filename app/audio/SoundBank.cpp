/*
 * Builds each sound as a list of tones, renders the list to samples and stores the result under a
 * name. Synthesize does the rendering: it sizes one buffer for the latest tone end, adds every
 * tone into it and clamps the sum. Short sounds are written out in the constructor, while Impact,
 * Cheer and Music assemble the larger ones. All the work happens in the constructor; afterwards
 * Find and Names only hand out views into the stored sounds, so the bank has to outlive whoever
 * holds them.
 */
#include "app/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace app {

namespace {

// One voice of a synthesized sound: a tone gliding from `startHz` to `endHz`, with noise mixed
// in, under an envelope of a short attack and an exponential decay.
struct Tone {
  // Sets the sample count, 48000 per second. The tones below use designated initializers, which
  // must follow the declaration order, so reordering these fields breaks them.
  float seconds;
  float startHz;
  // Reached in a straight line over the tone's length; equal to startHz for a steady note.
  float endHz;
  float noise = 0.0f;  // 0: pure tone, 1: pure noise
  // At the default 6, the decay alone leaves e^-0.6, about 0.55, after 0.1 s.
  float decay = 6.0f;  // envelope falls by e every 1/decay seconds
  // Must not be negative, as it is converted to an unsigned sample index.
  float delay = 0.0f;  // seconds before this voice starts
  // Applied per tone before the sum, so the gains of overlapping tones add up.
  float gain = 0.8f;
  bool square = false;  // a square wave sounds harder than a sine
};

// A fixed noise source, so every run synthesizes the same samples.
class NoiseSource {
 public:
  float Next() {
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 up to just under 2, and
    // subtracting 1 centres that on zero. The first call yields 14231407 / 8388608 - 1, about
    // 0.70.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  // Each Synthesize call starts a new source from this seed, so editing one sound leaves the noise
  // in the others as it was.
  std::uint32_t state_ = 22222u;
};

// Renders all tones into one mono buffer. They share one noise source that advances on every
// sample, even for a tone with no noise, so adding, lengthening or reordering tones changes the
// noise the later ones get.
std::vector<float> Synthesize(std::span<const Tone> tones) {
  float length = 0.0f;
  for (const Tone& tone : tones) {
    length = std::max(length, tone.delay + tone.seconds);
  }
  // The extra sample makes up for the fraction the conversion drops, and keeps the result from
  // ever being empty, which Find's callers read as an unknown name.
  std::vector<float> samples(static_cast<std::size_t>(length * SoundBank::kSampleRate) + 1, 0.0f);
  NoiseSource noise;
  constexpr float kAttack = 0.004f;  // seconds; avoids a click at the start
  for (const Tone& tone : tones) {
    const auto first = static_cast<std::size_t>(tone.delay * SoundBank::kSampleRate);
    const auto count = static_cast<std::size_t>(tone.seconds * SoundBank::kSampleRate);
    double phase = 0.0;
    // The second test guards the buffer's end, where rounding delay and length separately might
    // overshoot. A tone of zero length has a count of 0, so the division by its seconds is never
    // reached.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float t = static_cast<float>(i) / SoundBank::kSampleRate;
      const float progress = t / tone.seconds;
      const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
      // Phase is counted in cycles and summed step by step, so a glide stays continuous. Taking
      // sin of hz times t instead would bend the pitch too far: a glide from 900 to 300 Hz would
      // pass through zero and end at -300.
      phase += hz / SoundBank::kSampleRate;
      // Keeps phase in 0..1, which the square wave's half-cycle test needs, and keeps precision
      // from fading over a long tone.
      phase -= std::floor(phase);
      const float wave =
          tone.square ? (phase < 0.5 ? 1.0f : -1.0f)
                      : std::sin(static_cast<float>(phase) * 2.0f * std::numbers::pi_v<float>);
      // The attack ramps up over 192 samples from exactly 0, the decay pulls down exponentially,
      // and the last factor falls in a straight line to the tone's end.
      const float envelope = std::min(1.0f, t / kAttack) * std::exp(-tone.decay * t) *
                             (1.0f - progress);  // reaches 0 at the end: no click there either
      // A crossfade, not an addition: at noise 0.7 the wave keeps 0.3, so the value stays within
      // -1..1 before envelope and gain.
      const float value = wave * (1.0f - tone.noise) + noise.Next() * tone.noise;
      samples[first + i] += value * envelope * tone.gain;
    }
  }
  for (float& sample : samples) {
    // Overlapping tones can add up past full scale, so the bound on samples is enforced here,
    // after the last tone is in.
    sample = std::clamp(sample, -1.0f, 1.0f);
  }
  return samples;
}

// Lets callers pass a braced list. The list's temporary array lasts until the call returns, and
// the result owns its samples, so nothing is left pointing at it.
std::vector<float> Synthesize(std::initializer_list<Tone> tones) {
  return Synthesize(std::span<const Tone>(tones.begin(), tones.size()));
}

// An obstacle run into: a deep thump under a crunch, long enough to be felt.
std::vector<float> Impact() {
  // All three start together and drop out in turn: the 0.08 s crack ends first, and at 0.1 s the
  // decay has the middle layer at about 0.25 and the thump still at 0.5. The thump's 0.45 s sets
  // the length.
  return Synthesize(
      {{.seconds = 0.45f, .startHz = 70, .endHz = 28, .decay = 7.0f, .gain = 1.0f},
       {.seconds = 0.2f, .startHz = 160, .endHz = 60, .noise = 0.7f, .decay = 14.0f, .gain = 0.7f},
       {.seconds = 0.08f,
        .startHz = 2400,
        .endHz = 800,
        .noise = 0.9f,
        .decay = 40.0f,
        .gain = 0.35f}});
}

// The finish: a rising fanfare over a patter of claps.
std::vector<float> Cheer() {
  std::vector<Tone> tones;
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
  for (std::size_t i = 0; i < std::size(kNotes); ++i) {
    const bool last = i + 1 == std::size(kNotes);
    // Notes start 0.09 s apart but last 0.16 s, so each runs into the next. The last starts at
    // 0.36 s and rings until 1.06 s.
    tones.push_back({.seconds = last ? 0.7f : 0.16f,
                     .startHz = kNotes[i],
                     .endHz = kNotes[i],
                     .decay = last ? 2.5f : 6.0f,
                     .delay = 0.09f * static_cast<float>(i),
                     .gain = 0.32f});
  }
  // Claps at uneven times, from a fixed sequence.
  std::uint32_t state = 777u;
  // Uses its own state rather than the noise source, so the clap times do not depend on how many
  // noise samples are drawn.
  for (int clap = 0; clap < 26; ++clap) {
    state = state * 1664525u + 1013904223u;
    // The fraction runs from 0 to just under 1, putting claps between 0.05 and about 1.35 s. The
    // first state gives 0.537, so that clap falls at about 0.75 s.
    const float at = 0.05f + 1.3f * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    tones.push_back({.seconds = 0.04f,
                     .startHz = 1500,
                     .endHz = 900,
                     .noise = 0.95f,
                     .decay = 50.0f,
                     .delay = at,
                     .gain = 0.22f});
  }
  return Synthesize(tones);
}

// A light loop under the game: four bars of 120 beats a minute (8 s), C, A minor, F and G, a
// bass on every beat, the chord's notes picked in eighths, a soft tick off the beat. It starts
// and ends in silence, so it repeats without a seam.
std::vector<float> Music() {
  constexpr float kBeat = 0.5f;
  // Each row is one bar's chord in Hz. The first entry must be the root, since the bass is taken
  // from it.
  constexpr float kChords[4][3] = {{261.63f, 329.63f, 392.0f},
                                   {220.0f, 261.63f, 329.63f},
                                   {174.61f, 220.0f, 261.63f},
                                   {196.0f, 246.94f, 293.66f}};
  // Indexes into a chord's three notes, one per eighth, so values have to stay in 0..2.
  constexpr int kPicks[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  std::vector<Tone> tones;
  for (int bar = 0; bar < 4; ++bar) {
    const float barStart = 4.0f * kBeat * static_cast<float>(bar);
    // Halving the frequency puts the bass an octave below the chord: 261.63 Hz becomes about
    // 130.8.
    const float root = kChords[bar][0] * 0.5f;
    for (int beat = 0; beat < 4; ++beat) {
      const float at = barStart + kBeat * static_cast<float>(beat);
      // Lasts 0.45 s of the 0.5 s beat, so one bass note is over before the next begins.
      tones.push_back({.seconds = kBeat * 0.9f,
                       .startHz = root,
                       .endHz = root,
                       .decay = 4.0f,
                       .delay = at + 0.01f,
                       .gain = 0.3f});
      // With noise at 1 the wave has no weight, so the two frequencies have no effect on this
      // tick.
      tones.push_back({.seconds = 0.03f,
                       .startHz = 7000,
                       .endHz = 6000,
                       .noise = 1.0f,
                       .decay = 80.0f,
                       .delay = at + kBeat * 0.5f,
                       .gain = 0.08f});
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Doubling lifts the picked notes an octave above the chord, clear of the bass.
      const float note = kChords[bar][kPicks[eighth]] * 2.0f;
      tones.push_back({.seconds = kBeat * 0.45f,
                       .startHz = note,
                       .endHz = note,
                       .decay = 7.0f,
                       .delay = barStart + kBeat * 0.5f * static_cast<float>(eighth) + 0.01f,
                       .gain = 0.16f});
    }
  }
  std::vector<float> samples = Synthesize(tones);
  // The last pick ends at 7.985 s, so the rendered buffer is about 15 ms short of four bars.
  // Padding to exactly 384000 samples keeps the beat steady when the loop is played again.
  samples.resize(static_cast<std::size_t>(16.0f * kBeat * SoundBank::kSampleRate), 0.0f);
  return samples;
}

}  // namespace

// The order here is the order Names reports. Names should stay unique, because Find stops at the
// first match.
SoundBank::SoundBank() {
  sounds_.push_back({"impact", Impact()});
  sounds_.push_back({"cheer", Cheer()});
  sounds_.push_back({"music", Music()});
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
  // The second note starts 0.01 s before the first ends, so there is no gap in the step up from
  // 988 to 1319 Hz.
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
  // Falls where the gate sound rises, and uses the harder square wave, so the two are easy to tell
  // apart.
  sounds_.push_back({"gate_bad", Synthesize({{.seconds = 0.3f,
                                              .startHz = 500,
                                              .endHz = 160,
                                              .decay = 4.0f,
                                              .gain = 0.5f,
                                              .square = true}})});
  // The two gains add up to 1.4, so here the clamp in Synthesize is what bounds the peaks.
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
  // Steady notes at 0 and 0.08 s, then a third from 0.16 s that glides up and holds the sound
  // until 0.56 s.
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
  // Nearly all noise: the 200 Hz tone keeps a share of only 0.05.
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
  // By 0.12 s the first glide has reached 588 Hz, so the second, entering at 600, carries the
  // climb on to 1200.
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
  // Starts are 0.15 s apart and the first three notes last 0.2 s, so at most two sound together
  // and their gains reach 0.8, below the clamp. The last note, an octave above the first, ends at
  // 1.05 s.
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
  // One long slide down; halfway, at 0.4 s, it is at 261 Hz with the envelope near 0.22.
  sounds_.push_back({"level_lose", Synthesize({{.seconds = 0.8f,
                                                .startHz = 392,
                                                .endHz = 130,
                                                .decay = 2.0f,
                                                .gain = 0.5f,
                                                .square = true}})});
}

// Compares names exactly, case included. The span points into the bank's own storage rather than a
// copy, and the mixer keeps such spans while a voice plays.
std::span<const float> SoundBank::Find(std::string_view name) const {
  for (const Sound& sound : sounds_) {
    if (sound.name == name) {
      return sound.samples;
    }
  }
  return {};
}

// The views refer to the stored strings, so they are valid only while the bank exists.
std::vector<std::string_view> SoundBank::Names() const {
  std::vector<std::string_view> names;
  for (const Sound& sound : sounds_) {
    names.push_back(sound.name);
  }
  return names;
}

}  // namespace app
