/*
 * Plays lists of feedback effects in a test world and checks, to the frame, when each one takes
 * hold. Sounds and haptic pulses end in recording services that note them with their frame in one
 * journal, while shakes and flashes are asked of the camera and the flash object at the current
 * game time. Further tests replay, stop and disable the player, run it without most services, and
 * check that scale punches return to the resting scale.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/SoundOutput.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/Haptics.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// Every call that reaches a service, with the frame it came in.
struct Journal {
  struct Call {
    std::string what;
    std::uint64_t frame;
  };
  explicit Journal(const World& watched) : world(watched) {}
  void Note(std::string what) { calls.push_back({std::move(what), world.Time().frameCount}); }

  // Has to outlive the journal, since Note reads the frame count from it at the moment of each
  // call.
  const World& world;
  std::vector<Call> calls;
};

class SoundRecorder : public SoundOutput {
 public:
  explicit SoundRecorder(Journal& journal) : journal_(journal) {}
  void PlaySound(std::string_view name, float volume) override {
    // std::to_string writes six decimals and the first three characters keep one of them: 0.5
    // becomes "0.500000" and then "0.5". The rest is cut off, not rounded.
    journal_.Note("sound " + std::string(name) + " " + std::to_string(volume).substr(0, 3));
  }

 private:
  Journal& journal_;
};

class PulseRecorder : public Haptics {
 public:
  explicit PulseRecorder(Journal& journal) : journal_(journal) {}

 protected:
  void Emit(const HapticPulse& pulse) override {
    // Only the amplitude is noted, so the length of a pulse is not checked through the journal.
    journal_.Note("haptic " + std::to_string(pulse.amplitude).substr(0, 3));
  }

 private:
  Journal& journal_;
};

class FeedbackPlayerTest : public ::testing::Test {
 protected:
  FeedbackPlayerTest() {
    world.SetService<SoundOutput>(std::make_shared<SoundRecorder>(journal));
    world.SetService<Haptics>(std::make_shared<PulseRecorder>(journal));
    world.SetService(flash);
    // At 1/60 s a frame, the delays of 0, 0.05, 0.1 and 0.25 s fall 0, 3, 6 and 15 frames after
    // Play. The flash starts last and lasts 0.2 s, so the whole sequence is 0.45 s long.
    player.effects = {
        SoundEffect{.sound = "hit", .volume = 0.5f},
        CameraShakeEffect{.delay = 0.05f,
                          .shake = {.seconds = 0.2f, .rotationDegrees = {1.75f, 0.0f, 0.0f}}},
        HapticEffect{.delay = 0.1f, .amplitude = 0.8f, .seconds = 0.05f},
        ScreenFlashEffect{.delay = 0.25f, .color = Color::Red(), .seconds = 0.2f},
    };
  }

  // Gives the calls of one frame in the order they arrived, or an empty list if there were none.
  std::vector<std::string> CallsAt(std::uint64_t frame) const {
    std::vector<std::string> result;
    for (const Journal::Call& call : journal.calls) {
      if (call.frame == frame) {
        result.push_back(call.what);
      }
    }
    return result;
  }
  double Now() const { return world.Time().gameTime; }
  bool Shaking() const { return camera.Shaking().IsShakingAt(Now()); }

  // Declared first because the members below refer to it or live in it: it must be built before
  // them and destroyed after them.
  TestWorld world;
  Journal journal{world};
  CameraDirector& director = world.AddSystem<CameraDirector>();
  Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
  std::shared_ptr<ScreenFlash> flash = std::make_shared<ScreenFlash>();
  FeedbackPlayer& player = world.CreateObject("Rigid").AddComponent<FeedbackPlayer>();
};

TEST_F(FeedbackPlayerTest, PlaysEachEffectAtItsDelay) {
  // Puts Play in frame 1, so an effect due n frames later is expected in frame 1 + n: the haptic,
  // 6 frames on, in frame 7.
  world.Step();
  player.Play();
  EXPECT_EQ(CallsAt(1), std::vector<std::string>{"sound hit 0.5"});
  EXPECT_TRUE(player.IsPlaying());
  world.Step(2);
  EXPECT_FALSE(Shaking());
  world.Step();  // 3 frames of 1/60 s: 0.05 s
  EXPECT_TRUE(Shaking());
  world.Step(3);
  EXPECT_EQ(CallsAt(7), std::vector<std::string>{"haptic 0.8"});
  // Brings the count to 14 frames after Play, one short of the flash.
  world.Step(8);
  EXPECT_FALSE(flash->IsShowingAt(Now()));
  world.Step();  // 15 frames: 0.25 s
  EXPECT_EQ(flash->ColorAt(Now()), Color::Red());
  // The shake and the flash do not pass through the journal, so the sound and the haptic remain
  // the only entries.
  EXPECT_EQ(journal.calls.size(), 2u);
  world.Step(11);
  EXPECT_TRUE(player.IsPlaying());
  world.Step();  // 27 frames: 0.45 s, the end of the flash
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Length(), 0.45f);
}

TEST_F(FeedbackPlayerTest, PlayingAgainRestartsTheSequence) {
  world.Step();
  player.Play();
  world.Step(3);
  player.Play();
  player.Play();
  EXPECT_EQ(CallsAt(4), (std::vector<std::string>{"sound hit 0.5", "sound hit 0.5"}));
  world.Step(6);  // the haptic comes 0.1 s after the latest play, and only once
  // Frame 7 is where the haptic of the first Play, in frame 1, would have come. The latest Play
  // was in frame 4, which moves it to frame 10.
  EXPECT_TRUE(CallsAt(7).empty());
  EXPECT_EQ(CallsAt(10), std::vector<std::string>{"haptic 0.8"});
  // Three sounds, one for each Play, and a single haptic.
  EXPECT_EQ(journal.calls.size(), 4u);
}

TEST_F(FeedbackPlayerTest, StopDropsTheEffectsStillWaiting) {
  player.Play();
  // Ten frames are about 0.167 s, after the haptic at 0.1 s and before the flash at 0.25 s.
  world.Step(10);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  world.StepSeconds(1.0f);
  EXPECT_EQ(journal.calls.size(), 2u);  // the sound and the haptic; no flash
  EXPECT_FALSE(flash->IsShowingAt(Now()));
}

TEST(FeedbackPlayerWithoutServices, SkipsWhatTheWorldLacksQuietly) {
  TestWorld world;
  FeedbackPlayer& player =
      world.CreateObject("Soft").AddComponent<FeedbackPlayer>(std::vector<FeedbackEffect>{
          SoundEffect{.sound = "hit"}, HapticEffect{}, CameraShakeEffect{}, ScreenFlashEffect{}});
  player.Play();
  world.StepSeconds(0.5f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(world.Log().Count(LogLevel::Warning) + world.Log().Count(LogLevel::Error), 0u);
  // The test world's own haptics double is there, so the pulse does arrive.
  EXPECT_EQ(world.Haptic().Pulses().size(), 1u);
}

TEST_F(FeedbackPlayerTest, PunchSwingsTheScaleAndRepeatedPunchesEndWhereTheyBegan) {
  SceneObject& icon = world.CreateObject("icon");
  icon.transform.SetLocalScale(Vec3(1.5f));
  player.effects = {
      ScalePunchEffect{.target = &icon, .amount = Vec3(0.3f), .seconds = 0.2f, .vibrato = 2}};
  player.Play();
  // Two frames are 0.033 s of a 0.2 s punch, so the scale is in its first swing: above the resting
  // 1.5 but short of the full 1.5 + 0.3.
  world.Step(2);
  const Vec3 swollen = icon.transform.LocalScale();
  EXPECT_GT(swollen.x, 1.5f);
  EXPECT_LT(swollen.x, 1.8f);
  // This Play comes while the icon is swollen. If the punch took the scale it finds as the resting
  // one, the icon would end larger than 1.5.
  player.Play();
  world.Step(5);
  EXPECT_NE(icon.transform.LocalScale(), Vec3(1.5f));
  // 5 + 7 = 12 frames are 0.2 s, the full punch counted from the second Play. The comparison is
  // exact, so the end has to give back the resting scale itself and not a value near it.
  world.Step(7);
  EXPECT_EQ(icon.transform.LocalScale(), Vec3(1.5f));
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackPlayerTest, SwitchingThePlayerOffStopsItsPunchAtTheRestingScale) {
  // No target is named, and the checks below expect the scale of the player's own object to swing.
  player.effects = {ScalePunchEffect{.amount = Vec3(0.5f), .seconds = 1.0f}};
  player.Play();
  world.Step(5);
  EXPECT_NE(player.Owner().transform.LocalScale(), Vec3(1.0f));
  // No step follows, so the resting scale must be back by the time this call returns.
  player.SetEnabled(false);
  EXPECT_EQ(player.Owner().transform.LocalScale(), Vec3(1.0f));
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace platform
