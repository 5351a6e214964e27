/*
 * Builds the game's world with its services for play, recording or replay, then steps it one frame
 * at a time. `player_` is set for a replay and `recorder_` for a recording, and the other methods
 * choose their path by these two pointers. Live commands wait in `pending_` until RunFrame applies
 * them ahead of the world's frame; a replay takes its commands, frame times and window sizes from
 * the file instead. FinishRun comes after the last frame, because it writes or compares the digest
 * gathered frame by frame.
 */
#include "app/session/GameSession.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <climits>
#include <iostream>
#include <ostream>

#include "app/common/ProgramVersion.h"
#include "app/devtools/JoystickTryout.h"
#include "app/reliability/MarkedPreferenceStore.h"
#include "app/reliability/SaveTroubleNotice.h"
#include "app/replays/AssetDigest.h"
#include "app/replays/ReplayPlayer.h"
#include "app/replays/ReplayRecorder.h"
#include "app/replays/StartingPreferences.h"
#include "app/session/KnownRemoteKeys.h"
#include "content/Game.h"
#include "content/Hud.h"
#include "content/LevelPieces.h"
#include "content/WeaponTier.h"
#include "main/GamePause.h"
#include "main/PreferenceKeys.h"
#include "platform/data/JsonReader.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DataFolder.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "platform/services/LoggingAudioVolume.h"
#include "platform/services/LoggingDebugConsole.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/StandInRewardedAds.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace app {

namespace {

// The data folder's remote_config.json as the layered config reads it, as KEY=VALUE: a replay
// carries these values, not the file. Whatever the layered config ignores is left out here too
// (it has warned about it already).
std::vector<std::string> UserRemoteValues(const std::filesystem::path& file) {
  std::vector<std::string> values;
  std::error_code error;
  // The overload with an error code does not throw; a file that cannot be looked up counts as
  // absent.
  if (!std::filesystem::exists(file, error)) {
    return values;
  }
  const platform::JsonReading reading = platform::ReadJsonFile(file);
  if (!reading.document.has_value() || !reading.document->is_object()) {
    return values;
  }
  for (const auto& [key, value] : reading.document->items()) {
    if (value.is_string()) {
      // Text is taken bare, because dump would put JSON quotes around it. Booleans and numbers
      // keep their JSON form, such as "key=true" or "key=2.5"; null, arrays and objects are
      // dropped.
      values.push_back(key + "=" + value.get<std::string>());
    } else if (value.is_boolean() || value.is_number()) {
      values.push_back(key + "=" + value.dump());
    }
  }
  return values;
}

// A replay starts from the values the recording found, held in memory so that playing it leaves
// the player's saved data as it was.
std::shared_ptr<platform::PreferenceStore> SavedValuesInMemory(const ReplayFile& replay) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (const auto& [key, value] : replay.savedValues) {
    if (const int* whole = std::get_if<int>(&value)) {
      store->SetInt(key, *whole);
    } else {
      // A value that is not an int must be a float here: std::get throws for anything else.
      store->SetFloat(key, std::get<float>(value));
    }
  }
  return store;
}

}  // namespace

GameSession::GameSession(const SessionOptions& options, const SessionDevices& devices)
    : recordFile_(options.recordFile),
      assetsFolder_(options.assetsFolder),
      replay_(options.replay),
      reloader_(options.assetsFolder / "levels"),
      timedCommands_(options.commands) {
  // Added before the rest of the setup, so warnings and errors logged while the game is being
  // installed are counted too. The sink refers to the member itself, so the session must stay at
  // its address while the log is in use.
  world_.Log().AddSink([&counts = counts_](platform::LogLevel level, std::string_view) {
    counts.warnings += level == platform::LogLevel::Warning ? 1 : 0;
    counts.errors += level == platform::LogLevel::Error ? 1 : 0;
  });
  world_.Log().SetLevel(options.debug ? platform::LogLevel::Debug : platform::LogLevel::Info);
  // What only the program can offer; the game's installer leaves these alone.
  world_.SetService(std::make_shared<platform::ScreenFlash>());
  if (devices.sound != nullptr) {
    world_.SetService<platform::SoundOutput>(devices.sound);
  }

  const platform::DataFolder folder = platform::DataFolder::Locate(options.dataFolder);
  world_.Log().Info("assets: {}; saved data: {}", options.assetsFolder.string(),
                    folder.Path().string());
  Korvane::Content::GameOptions game;
  game.assetsFolder = options.assetsFolder;
  const std::filesystem::path remoteDefaults =
      game.assetsFolder / platform::LayeredRemoteConfig::kFileName;
  const std::filesystem::path userRemote = folder.File(platform::LayeredRemoteConfig::kFileName);
  std::uint64_t seed = options.Seed();
  // Stays null in a replay, which has no preference file to write.
  platform::SqlitePreferenceWriter* fileWriter = nullptr;
  if (replay_ != nullptr) {
    world_.Log().Info("replaying {}: saved values and remote layers from the recording",
                      options.replayFile.string());
    game.preferences = SavedValuesInMemory(*replay_);
    // The empty path stands where live play passes the user's file, so the remote values of this
    // machine's data folder stay out of the replay.
    game.remote = std::make_shared<platform::LayeredRemoteConfig>(
        remoteDefaults, std::filesystem::path{}, replay_->RemoteLayers());
    game.analytics = std::make_shared<platform::AnalyticsRecorder>();
    // Replaces the seed from the options before the random source is made further down; with
    // another seed the replay would draw other numbers and drift from its recording.
    seed = replay_->seed;
    player_ = std::make_shared<ReplayPlayer>(replay_, input_);
    game.input = player_;
  } else {
    auto file = std::make_shared<platform::SqlitePreferenceStore>(folder);
    if (options.reliability.failSavesAfter.has_value() && file->Writer() != nullptr) {
      // Without a given number of failing commits, INT_MAX stands in for "from then on".
      file->Writer()->FailAfter(*options.reliability.failSavesAfter,
                                options.reliability.failingCommits.value_or(INT_MAX));
    }
    // Read before the store is moved into the game options, since `file` is null afterwards.
    fileWriter = file->Writer();
    game.preferences = std::move(file);
    game.remote = std::make_shared<platform::LayeredRemoteConfig>(remoteDefaults, userRemote,
                                                                  options.remoteOverrides);
    game.analytics = std::make_shared<platform::JsonLinesAnalytics>(folder);
    game.input = input_;
  }
  if (!recordFile_.empty()) {
    recording_.programVersion = std::string(kProgramVersion);
    recording_.recordedIn = options.recordedIn;
    // `seed` is by now the one the game will use, whichever branch set it.
    recording_.seed = seed;
    recording_.steer = options.bots.steer;
    recording_.playerBot = options.bots.bot;
    // The user's file and the overrides are kept as separate lists, so the replay can rebuild them
    // as separate layers.
    recording_.userRemote = UserRemoteValues(userRemote);
    recording_.remoteOverrides = options.remoteOverrides;
    // Before the game reads a file, so the digest is of what it read.
    recording_.assets = AssetDigest::OfFolder(options.assetsFolder);
    // Wraps the store chosen above and is kept as a member too, because FinishRun asks it for the
    // starting values to put in the recording.
    startingPreferences_ = std::make_shared<StartingPreferences>(game.preferences);
    game.preferences = startingPreferences_;
    // The game now reads its input through the recorder, while `input_` stays the source
    // underneath it.
    recorder_ = std::make_shared<ReplayRecorder>(input_);
    game.input = recorder_;
  }
  if (options.reliability.marks) {
    // Wraps whichever store is in place by now, so while recording, the marks lie outside the
    // starting-preferences wrapper. This has to follow the recording block, or that block would
    // wrap the marks instead.
    game.preferences = std::make_shared<MarkedPreferenceStore>(game.preferences, fileWriter, world_,
                                                               options.reliability.holdAfterSave);
  }
  KnownRemoteKeys::Read(remoteDefaults).WarnAboutUnknown(options.remoteOverrides);
  game.haptics = devices.haptics;
  // Volume and console fall back to versions that log, so a run without a window need not supply
  // them; haptics are handed on as given, null included.
  game.volume =
      devices.volume != nullptr ? devices.volume : std::make_shared<platform::LoggingAudioVolume>();
  game.console = devices.console != nullptr ? devices.console
                                            : std::make_shared<platform::LoggingDebugConsole>();
  game.random = std::make_shared<platform::SeededRandom>(seed);
  // No ad network in this build: a panel of the scene stands in for the rewarded ads.
  game.ads = std::make_shared<platform::StandInRewardedAds>();
  // The screen is sized before the boot scene runs, so the first layout already fits it.
  game.loadBootScene = false;
  Korvane::Content::InstallGame(world_, game);
  world_.AddSystem<JoystickTryout>(world_);
  world_.AddSystem<SaveTroubleNotice>();
  // ApplyWindow is called directly because SetWindow does nothing in a replay, which also needs a
  // size before its first scene. It follows InstallGame so that it can find the services the size
  // goes to.
  ApplyWindow({540, 960});
  world_.LoadSceneNow(Korvane::Content::kBootScene);
  if (options.debug) {
    game.console->Start();
  }
}

bool GameSession::HasPlayableLevel() {
  return !world_.Resources().FindAll<platform::Asset>(Korvane::Content::kLevelFolder).empty();
}

bool GameSession::CheckPlayable(std::ostream& err) {
  if (HasPlayableLevel()) {
    return true;
  }
  err << "korvane: no playable level in " << (assetsFolder_ / "levels").string()
      << " (see the errors above); nothing to play\n";
  return false;
}

// A replay takes its sizes from the recorded frames; the real window's size would change the
// layout and where touches land.
void GameSession::SetWindow(PixelSize points) {
  if (player_ == nullptr) {
    ApplyWindow(points);
  }
}

void GameSession::ApplyWindow(PixelSize points) {
  // An empty size, as a window may report while minimized, keeps the last usable one.
  if (points.IsEmpty()) {
    return;
  }
  // Kept for the recorder, which stores the window's size with each frame.
  window_ = points;
  screen_.SetWindow(points);
  const platform::Vec2 size = screen_.ScreenSize();
  // Called for every frame of a window run, so the camera director and the UI are told only when
  // the size really differs. A service that is not in the world is passed over.
  if (auto* director = world_.FindService<platform::CameraDirector>();
      director != nullptr && director->ScreenSize() != size) {
    director->SetScreenSize(size);
  }
  if (auto* ui = world_.FindService<platform::UiSystem>();
      ui != nullptr && ui->ScreenSize() != size) {
    ui->SetScreenSize(size);
  }
}

// Command would refuse this in a replay as well, but with a warning each time the window loses or
// regains the player.
void GameSession::SetAway(bool away) {
  // A replay plays the pauses it recorded, and no others.
  if (player_ == nullptr) {
    Command(away ? ProgramCommand::Away() : ProgramCommand::Back());
  }
}

// Nothing is applied here: an accepted command waits for the next RunFrame, so it cannot change
// the world in the middle of a frame, and a recording can store it with the frame it acted on.
void GameSession::Command(const ProgramCommand& command) {
  if (player_ != nullptr) {
    Refuse(command, "a replay is playing, and only its own commands reach the game");
  } else if (recorder_ != nullptr && command.Which() == ProgramCommand::Kind::Reload) {
    Refuse(command,
           "the run is being recorded, and its replay checks the level files only at "
           "its start");
  } else {
    pending_.push_back(command);
  }
}

void GameSession::Refuse(const ProgramCommand& command, std::string_view why) {
  world_.Log().Warning("'{}' is ignored: {}", command.Text(), why);
}

// Returns false only when a replay has run out of frames, and then the world is not stepped. The
// time passed in is what live play uses; a replay puts its recorded time in its place.
bool GameSession::RunFrame(float unscaledFrameTime) {
  // Raised first, so timed commands count frames from 1: one set for frame 1 acts before the
  // world's first step.
  ++framesRun_;
  for (const SessionOptions::TimedCommand& timed : timedCommands_) {
    if (timed.frame == framesRun_) {
      // Goes through Command, so the rules for replays and recordings hold for timed commands too.
      Command(timed.command);
    }
  }
  float frameTime = unscaledFrameTime;
  if (player_ != nullptr) {
    const ReplayFrame* frame = player_->NextFrame();
    if (frame == nullptr) {
      return false;
    }
    frameTime = frame->frameTime;
    if (frame->window.has_value()) {
      // The size comes before the commands, as in live play, where the window is set before
      // RunFrame applies what is pending. A frame without a size keeps the one before.
      ApplyWindow(*frame->window);
    }
    for (const ProgramCommand& command : frame->commands) {
      // Applied directly, since Command refuses everything while a replay plays.
      Apply(command);
    }
  } else if (!pending_.empty() || recorder_ != nullptr) {
    std::vector<ProgramCommand> commands;
    // Emptied by the swap before anything is applied, so a command queued meanwhile waits for the
    // next frame and does not disturb the loop.
    commands.swap(pending_);
    for (const ProgramCommand& command : commands) {
      Apply(command);
    }
    if (recorder_ != nullptr) {
      // Called for every recorded frame, even one without commands, and before the world reads its
      // input, so that this input belongs to the new frame. The list is given away only after the
      // loop has used it.
      recorder_->BeginFrame(frameTime, window_, std::move(commands));
    }
  }
  world_.RunFrame(frameTime);
  // The time really used, which in a replay is the recorded one; the window paces a replay by it.
  lastFrameTime_ = frameTime;
  if (player_ != nullptr || recorder_ != nullptr) {
    // Recording and replay both add to the digest after each world step, so equal runs end with
    // equal texts. Plain play skips the work.
    digest_.AfterFrame(world_);
  }
  return true;
}

void GameSession::Apply(const ProgramCommand& command) {
  platform::Clock& clock = world_.Time();
  switch (command.Which()) {
    case ProgramCommand::Kind::Restart:
      world_.LoadScene(world_.ActiveSceneIndex());
      break;
    case ProgramCommand::Kind::Reload:
      reloader_.ReloadOnScreen(world_);
      break;
    case ProgramCommand::Kind::Level:
      // The game scene chooses its level from the saved level number (which counts from 0).
      if (auto* preferences = world_.FindService<platform::PreferenceStore>()) {
        // Level 8 on screen is stored as 7. It has to be saved before the scene is loaded, because
        // the scene picks its level from it.
        preferences->SetInt(Korvane::Main::PreferenceKeys::kLastLevel, command.LevelNumber() - 1);
      }
      world_.LoadScene(Korvane::Content::kGameScene);
      break;
    case ProgramCommand::Kind::TimeScale:
      // Physics keeps its step in proportion, as the game's own speed control does.
      clock.timeScale = command.Scale();
      // At half speed the step is 0.01 s of game time, so physics still makes 50 steps in each
      // real second.
      clock.fixedStep = command.Scale() * 0.02f;
      break;
    case ProgramCommand::Kind::Settings:
      // Clicking the switch opens the panel or closes it again; in a scene without the switch the
      // command does nothing.
      if (platform::Toggle* settings = Korvane::Content::FindSettingsSwitch(world_)) {
        settings->Click();
      }
      break;
    case ProgramCommand::Kind::Weapon:
      Korvane::Content::GiveXpUpToWeaponTier(command.WeaponTier());
      break;
    case ProgramCommand::Kind::Away:
    case ProgramCommand::Kind::Back:
      // Both commands set the same pause reason, on for Away and off for Back.
      Korvane::Main::GamePause::Of(world_).Set(Korvane::Main::PauseReason::Away,
                                               command.Which() == ProgramCommand::Kind::Away);
      break;
  }
}

// Prints the digest and returns the exit code: 1 when the recording cannot be written or a
// complete replay ends with another digest, otherwise 0. Plain play has neither and prints
// nothing.
int GameSession::FinishRun(std::ostream& out) {
  if (player_ == nullptr && recorder_ == nullptr) {
    return 0;
  }
  const std::string digest = digest_.Text();
  fmt::print(out, "digest: {}\n", digest);
  if (recorder_ != nullptr) {
    // These parts are known only once the run is over; the seed, options and asset digest were
    // filled in by the constructor.
    recording_.frames = recorder_->Frames();
    recording_.savedValues = startingPreferences_->Found();
    recording_.digest = digest;
    if (const std::string problem = recording_.Write(recordFile_); !problem.empty()) {
      std::cerr << "korvane: the replay " << recordFile_.string()
                << " cannot be written: " << problem << "\n";
      return 1;
    }
    fmt::print(out, "replay recorded: {} ({} frames)\n", recordFile_.string(),
               recording_.FrameCount());
    return 0;
  }
  // A replay stopped early has a digest of fewer frames, which says nothing about the recording,
  // so only one played to its end is compared.
  if (player_->PlayedAll() && digest != replay_->digest) {
    std::cerr << "korvane: the replay went another way than its recording: recorded \""
              << replay_->digest << "\", played \"" << digest << "\"\n";
    return 1;
  }
  return 0;
}

}  // namespace app
