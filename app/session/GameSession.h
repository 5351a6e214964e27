#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "app/backends/ScreenSpace.h"
#include "app/common/PixelSize.h"
#include "app/common/ProgramCommand.h"
#include "app/devtools/LevelReloader.h"
#include "app/replays/ReplayFile.h"
#include "app/replays/RunDigest.h"
#include "app/session/SessionOptions.h"
#include "platform/core/World.h"
#include "platform/feedback/SoundOutput.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/AudioVolume.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Haptics.h"

namespace app {

class ReplayPlayer;
class ReplayRecorder;
class StartingPreferences;

// What the program lends the game: the machine's devices and its console. Each may be left
// null: the game then gets a stand-in that only logs (no sound at all without a sound output).
struct SessionDevices {
  std::shared_ptr<platform::SoundOutput> sound{};
  std::shared_ptr<platform::AudioVolume> volume{};
  std::shared_ptr<platform::Haptics> haptics{};
  std::shared_ptr<platform::DebugConsole> console{};
};

// The game as the program runs it: the game installed on a world with the program's devices,
// the assets and saved data of the options' folders, the remote config with its command-line
// overrides and the seeded random numbers, booted into its first scene (which loads the game
// scene). Everything the program lends must outlive the session.
//
// With --record the session keeps every frame's input, time, window and commands (and the saved
// values the run found) for the replay it writes at the end. With --replay the game gets only
// the recording: its input, frame times, window and commands, its saved values in memory (the
// data folder is neither read nor written) and its remote layers over the shipped defaults.
class GameSession {
 public:
  // Warnings and errors of the world's log, counted from its first line.
  struct LogCounts {
    std::size_t warnings = 0;
    std::size_t errors = 0;
  };

  GameSession(const SessionOptions& options, const SessionDevices& devices);

  platform::World& World() { return world_; }
  // False when the assets' level folder holds no level that can be played (each one left out is
  // in the log); a run then has nothing to play and must not start an endless empty track.
  bool HasPlayableLevel();
  // Says so on `err` when there is no playable level; true when there is one.
  bool CheckPlayable(std::ostream& err);
  const LogCounts& Counts() const { return counts_; }
  const std::shared_ptr<platform::ScriptedInputBackend>& Input() const { return input_; }
  const ScreenSpace& Screen() const { return screen_; }
  // The game's screen follows the window (in points); while a replay plays, the recording's.
  void SetWindow(PixelSize points);

  bool IsRecording() const { return recorder_ != nullptr; }
  bool IsReplaying() const { return player_ != nullptr; }
  // A command for the game, carried out before the next frame (and recorded with it). While a
  // replay plays the recording's commands are the only ones; a reload of a level file is refused
  // while recording too, as the replay checks the files only at its start.
  void Command(const ProgramCommand& command);
  // The one pause of the program's own: a back end calls it when the player goes away (the
  // window loses its focus, is hidden or minimised; a browser tab is hidden) and comes back.
  // The game pauses from the next frame on, as a command, so a recording keeps the pause.
  void SetAway(bool away);
  // One frame of `unscaledFrameTime` real seconds, or while a replay plays the recorded frame's
  // own time; false, with nothing run, once the replay has no frame left.
  bool RunFrame(float unscaledFrameTime);
  float LastFrameTime() const { return lastFrameTime_; }
  // At the end of a recorded or replayed run: prints "digest: ..." to `out` and writes the
  // replay, or checks that a whole replay ended as its recording did. The exit code: 1 when the
  // replay cannot be written or went another way (with the reason on standard error), else 0.
  int FinishRun(std::ostream& out);

 private:
  void ApplyWindow(PixelSize points);
  void Apply(const ProgramCommand& command);
  void Refuse(const ProgramCommand& command, std::string_view why);

  std::filesystem::path recordFile_;
  std::filesystem::path assetsFolder_;
  std::shared_ptr<const ReplayFile> replay_;
  ScreenSpace screen_;
  PixelSize window_{540, 960};
  std::shared_ptr<platform::ScriptedInputBackend> input_ =
      std::make_shared<platform::ScriptedInputBackend>();
  platform::World world_;
  LogCounts counts_;
  LevelReloader reloader_;
  std::vector<ProgramCommand> pending_;
  // --command-at, and the frames run so far.
  std::vector<SessionOptions::TimedCommand> timedCommands_;
  int framesRun_ = 0;
  std::shared_ptr<ReplayRecorder> recorder_;
  std::shared_ptr<StartingPreferences> startingPreferences_;
  // The recording's header, filled at the start; the frames and the end at FinishRun.
  ReplayFile recording_;
  std::shared_ptr<ReplayPlayer> player_;
  RunDigest digest_;
  float lastFrameTime_ = 0.0f;
};

}  // namespace app
