/*
 * Runs the game in process and checks what reaches the mixer, the rumble motor and the sound
 * output when feedbacks fire or the sound and vibration settings change. FeelSession builds a
 * whole session on a scratch data folder, with settings stored beforehand and a counting motor as
 * its haptics. The tests then reach the running game through the CORE globals and PlayFeedback, so
 * a FeelSession has to exist before they do. No device pulls the sound: a test mixes the next
 * stretch itself and looks at the samples.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/audio/AudioMixer.h"
#include "app/audio/MixerVolume.h"
#include "app/audio/SoundBank.h"
#include "app/audio/SynthSoundOutput.h"
#include "app/backends/RumbleHaptics.h"
#include "app/session/GameSession.h"
#include "economy/FinishCapsule.h"
#include "economy/Handle.h"
#include "economy/SpinWheel.h"
#include "economy/UpgradeButton.h"
#include "foundation/CORE.h"
#include "level_objects/ObstacleController.h"
#include "main/FXManager.h"
#include "main/LevelManager.h"
#include "main/PreferenceKeys.h"
#include "main/UIManager.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/SoundOutput.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/ScratchFolder.h"
#include "player/PlayerControllerSM.h"
#include "tests/app/support/MotorBackend.h"

namespace app {
namespace {

using Korvane::Main::CORE;

// The program's game with its mixer and sound bank, on a fresh data folder holding `saved`.
class FeelSession {
 public:
  explicit FeelSession(const std::vector<std::pair<std::string_view, int>>& saved = {}) {
    options_.assetsFolder = KORVANE_ASSETS_DIR;
    options_.dataFolder = scratch_.Path();
    {
      // The store has a block of its own so that it is destroyed before the session starts on the
      // same folder. The values must be there by then, as the tests of saved settings expect them
      // to hold from the start.
      platform::SqlitePreferenceStore store(platform::DataFolder::Locate(options_.dataFolder));
      for (const auto& [key, value] : saved) {
        store.SetInt(key, value);
      }
    }
    session_ = std::make_unique<GameSession>(
        options_, SessionDevices{.sound = std::make_shared<SynthSoundOutput>(sounds, mixer),
                                 .volume = std::make_shared<MixerVolume>(mixer),
                                 .haptics = std::make_shared<RumbleHaptics>(backend)});
    // Gives the game a few frames before a test reaches for its managers and switches.
    for (int frame = 0; frame < 3; ++frame) {
      session_->RunFrame(1.0f / 60.0f);
    }
  }
  ~FeelSession() {
    // The folder is removed in this body, before the members are destroyed, so the session has to
    // be ended by hand first or it would lose its data folder while still running.
    session_.reset();
    std::filesystem::remove_all(options_.dataFolder);
  }

  // The loudest sample of the next stretch of sound.
  float Loudness() {
    std::vector<float> out(2048);
    mixer.Mix(out);
    float loudest = 0.0f;
    for (const float sample : out) {
      // Samples swing to both sides of zero, so their size counts and not their sign. Silence
      // gives exactly 0, which the tests compare without a tolerance.
      loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
  }
  // Takes a pointer to a UIManager member, so one helper serves both the sound and the vibration
  // switch.
  static platform::Toggle& Toggle(
      platform::Ref<platform::Toggle> Korvane::Main::UIManager::*which) {
    return *(CORE::UI.Get()->*which);
  }

  // These three stand before session_ because members are destroyed in reverse order: the devices
  // given to the session are built on them.
  const SoundBank sounds;
  AudioMixer mixer;
  testing::MotorBackend backend;

 private:
  // Numbers the sessions of this process, so the first works in feel-1 and the second in feel-2,
  // and neither finds settings the other saved.
  static inline int sessions_ = 0;
  // Before everything that may write into it, so it goes after them.
  platform::testing::ScratchFolder scratch_{"feel-" + std::to_string(++sessions_)};
  SessionOptions options_;
  std::unique_ptr<GameSession> session_;
};

// Goes by the name of the object that carries the player. Inactive objects count too, the first
// match wins, and nullptr means there is none.
const platform::FeedbackPlayer* PlayerNamed(platform::World& world, std::string_view name) {
  for (const auto* player :
       world.FindComponentsInScene<platform::FeedbackPlayer>(platform::Search::IncludeInactive)) {
    if (player->Owner().name == name) {
      return player;
    }
  }
  return nullptr;
}

// Effects of other kinds are skipped and the first sound is taken; a player without one gives an
// empty name.
std::string SoundOf(const platform::FeedbackPlayer& player) {
  for (const platform::FeedbackEffect& effect : player.effects) {
    if (const auto* sound = std::get_if<platform::SoundEffect>(&effect)) {
      return sound->sound;
    }
  }
  return {};
}

TEST(FeedbackSoundTest, EveryFeedbackOfTheGameHasASoundOfItsOwn) {
  FeelSession game;
  platform::World& world = CORE::FX.Get()->GetWorld();
  std::set<std::string> heard;
  // heard catches two feedbacks that name the same sound, this set catches two names that lead to
  // the same samples. A repeat does not make a set grow, so its size then falls short of the
  // number of names.
  std::set<const float*> samples;
  const std::vector<std::string_view> names{
      "OnStart",       "OnWin",       "OnLose",         "Stop",       "Rigid",    "Soft",
      "SoftVibration", "Click Sound", "Gate Helps",     "Gate Hurts", "Speed Up", "Obstacle Hit",
      "Capsule Burst", "Weapon Tier", "Upgrade Bought", "Wheel Tick"};
  for (const std::string_view name : names) {
    const platform::FeedbackPlayer* player = PlayerNamed(world, name);
    ASSERT_NE(player, nullptr) << name;
    const std::string sound = SoundOf(*player);
    EXPECT_FALSE(game.sounds.Find(sound).empty()) << name << " plays '" << sound << "'";
    heard.insert(sound);
    samples.insert(game.sounds.Find(sound).data());
  }
  EXPECT_EQ(heard.size(), names.size());
  EXPECT_EQ(samples.size(), names.size());
}

TEST(FeedbackSoundTest, TheSoundSettingSilencesAtOnceAndBringsSoundBack) {
  FeelSession game;
  Korvane::Main::PlayFeedback("SoftVibration");
  EXPECT_GT(game.Loudness(), 0.05f);

  platform::Toggle& sound = FeelSession::Toggle(&Korvane::Main::UIManager::soundToggle);
  sound.Click();  // off, halfway through the coin
  // The coin is cut off within the very next stretch instead of ringing out.
  EXPECT_EQ(game.Loudness(), 0.0f);
  Korvane::Main::PlayFeedback("SoftVibration");
  Korvane::Main::PlayFeedback("OnWin");
  EXPECT_EQ(game.Loudness(), 0.0f);
  // Sounds asked for while the setting is off are not just mixed at no volume: none is left
  // playing that could be heard late once the switch is on again.
  EXPECT_EQ(game.mixer.PlayingCount(), 0u);

  sound.Click();  // on again
  Korvane::Main::PlayFeedback("SoftVibration");
  EXPECT_GT(game.Loudness(), 0.05f);
}

TEST(FeedbackSoundTest, ASavedSoundSettingOfOffStartsSilent) {
  // The 0 is stored before the session starts, so the game has to apply it by itself, without a
  // click on the switch.
  FeelSession game({{Korvane::Main::PreferenceKeys::kSound, 0}});
  Korvane::Main::PlayFeedback("OnStart");
  EXPECT_EQ(game.Loudness(), 0.0f);
}

// Keeps the names of the sounds asked for.
class SoundNames final : public platform::SoundOutput {
 public:
  // Copies the name, since the view need not stay valid after the call.
  void PlaySound(std::string_view name, float /*volume*/) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

struct MomentCase {
  std::string name;
  // Done to the running level once, with one frame after it for the sound to come.
  std::function<void(platform::World&)> moment;
  std::string sound;
};

// GoogleTest finds this by the argument's namespace when it prints a case; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const MomentCase& test, std::ostream* out) {
  *out << test.name;
}

class GameSoundsTest : public ::testing::TestWithParam<MomentCase> {};

// Level 3, which has obstacles, its run started.
TEST_P(GameSoundsTest, AMomentWithoutANamedFeedbackPlaysItsSound) {
  // The stored level counts from 0, so 2 is level 3.
  FeelSession game({{Korvane::Main::PreferenceKeys::kLastLevel, 2}});
  platform::World& world = CORE::FX.Get()->GetWorld();
  auto names = std::make_shared<SoundNames>();
  world.SetService<platform::SoundOutput>(names);
  CORE::LEVELMANAGER.Get()->StartGame();
  for (int frame = 0; frame < 3; ++frame) {
    world.RunFrame(1.0f / 60.0f);
  }
  // Forgets what the start of the run played, so a sound found below belongs to the moment.
  names->names.clear();
  GetParam().moment(world);
  world.RunFrame(1.0f / 60.0f);
  // Other sounds may play in the same frame, so the expected one is searched for among them.
  EXPECT_NE(std::find(names->names.begin(), names->names.end(), GetParam().sound),
            names->names.end())
      << ::testing::PrintToString(names->names);
}

// ASSERT needs a function that returns void, so an empty scene throws here, which GoogleTest
// reports as a failure of the test.
template <class T>
T& First(platform::World& world) {
  const auto found = world.FindComponentsInScene<T>(platform::Search::IncludeInactive);
  if (found.empty()) {
    throw std::runtime_error("none in the scene");
  }
  return *found.front();
}

// Looked up at each call and not kept, because the cases below are built before any session
// exists.
Korvane::PlayerController::PlayerControllerSM& Runner() {
  return *Korvane::PlayerController::PlayerControllerSM::instance.Get();
}

// Some moments call the game's own method, others only change a field, as moveSpeed doubled or
// weaponLevel raised by 1, and there the sound has to follow from the change alone. The sign picks
// the gate's sound: 10 on "Fire RANGE" plays gate, -10 plays gate_bad.
INSTANTIATE_TEST_SUITE_P(
    Moments, GameSoundsTest,
    ::testing::Values(
        MomentCase{"GateHelps", [](platform::World&) { Runner().SetValues("Fire RANGE", 10.0f); },
                   "gate"},
        MomentCase{"GateHurts", [](platform::World&) { Runner().SetValues("Fire RANGE", -10.0f); },
                   "gate_bad"},
        MomentCase{"SpeedUp", [](platform::World&) { Runner().moveSpeed *= 2.0f; }, "whoosh"},
        MomentCase{"ObstacleHit",
                   [](platform::World& world) {
                     First<Korvane::ObstacleController>(world).obstacleHit += 1.0f;
                   },
                   "obstacle"},
        MomentCase{"CapsuleBurst",
                   [](platform::World& world) { First<Korvane::FinishCapsule>(world).Explosion(); },
                   "pop"},
        MomentCase{"WeaponTier", [](platform::World&) { Runner().weaponLevel += 1; }, "level_up"},
        MomentCase{"UpgradeBought",
                   [](platform::World& world) {
                     // Fires the button's event directly, without a click on the button.
                     First<Korvane::Tools::UpgradeSystem::UpgradeButton>(world).OnUpgrade.Invoke();
                   },
                   "upgrade"},
        MomentCase{"WheelTick",
                   [](platform::World& world) {
                     First<Korvane::Tools::SpinWheel::SpinWheel>(world).handle.Get()->multiplier +=
                         1.0f;
                   },
                   "tick"}),
    [](const ::testing::TestParamInfo<MomentCase>& test) { return test.param.name; });

struct VibrationCase {
  std::string name;
  int saved;                 // the stored "Vibration" at start
  std::vector<bool> clicks;  // the vibration switch's values after each click
  bool pulses;               // whether a "Rigid" vibrates after them
};

void PrintTo(const VibrationCase& test, std::ostream* out) {
  *out << test.name;
}

class VibrationSettingTest : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(VibrationSettingTest, GatesTheRumble) {
  const VibrationCase& test = GetParam();
  FeelSession game({{Korvane::Main::PreferenceKeys::kVibration, test.saved}});
  platform::Toggle& vibration = FeelSession::Toggle(&Korvane::Main::UIManager::vibrationToggle);
  for (const bool expected : test.clicks) {
    vibration.Click();
    // Stops when the switch is out of step, as the pulse count would then say nothing about the
    // setting.
    ASSERT_EQ(vibration.IsOn(), expected);
  }
  // Start-up and the clicks may have pulsed already, so only what comes after this count matters.
  const int before = game.backend.pulses;
  Korvane::Main::PlayFeedback("Rigid");
  // MotorBackend counts a pulse only for an amplitude above 0, so a call that merely stills the
  // motor does not pass for one.
  EXPECT_EQ(game.backend.pulses > before, test.pulses);
}

// SwitchedOffAndOnAgain starts from a stored 1, reads false after the first click and true after
// the second, and must then pulse; SavedOff reaches silence with no click at all.
INSTANTIATE_TEST_SUITE_P(
    Settings, VibrationSettingTest,
    ::testing::Values(VibrationCase{"OnByDefault", 1, {}, true},
                      VibrationCase{"SwitchedOff", 1, {false}, false},
                      VibrationCase{"SwitchedOffAndOnAgain", 1, {false, true}, true},
                      VibrationCase{"SavedOff", 0, {}, false}),
    [](const ::testing::TestParamInfo<VibrationCase>& test) { return test.param.name; });

}  // namespace
}  // namespace app
