#pragma once

#include <memory>

#include "app/PixelSize.h"
#include "app/ProgramOptions.h"
#include "app/ScreenSpace.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/DebugConsole.h"

namespace app {

class AudioMixer;
class Backend;
class SoundBank;

// What the program lends the game: its devices and its console.
struct ProgramServices {
  Backend& backend;
  // Null: no sound output; the volume setting is only logged.
  AudioMixer* mixer = nullptr;
  const SoundBank* sounds = nullptr;
  // Null: starting the console is only logged.
  std::shared_ptr<platform::DebugConsole> console;
};

// The game as the program runs it: the game installed on a world with the program's devices,
// the assets and saved data of the options' folders, the remote config with its command-line
// overrides and the seeded random numbers, booted into its first scene (which loads the game
// scene). Everything the program lends must outlive the session.
class GameSession {
 public:
  // Warnings and errors of the world's log, counted from its first line.
  struct LogCounts {
    std::size_t warnings = 0;
    std::size_t errors = 0;
  };

  GameSession(const ProgramOptions& options, const ProgramServices& services);

  platform::World& World() { return world_; }
  const LogCounts& Counts() const { return counts_; }
  const std::shared_ptr<platform::ScriptedInputBackend>& Input() const { return input_; }
  const ScreenSpace& Screen() const { return screen_; }
  // The game's screen follows the window (in points).
  void SetWindow(PixelSize points);

 private:
  ScreenSpace screen_;
  std::shared_ptr<platform::ScriptedInputBackend> input_ =
      std::make_shared<platform::ScriptedInputBackend>();
  platform::World world_;
  LogCounts counts_;
};

}  // namespace app
