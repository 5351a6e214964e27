#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/bots/BotOptions.h"
#include "app/replays/AssetDigest.h"
#include "app/replays/ReplayFrame.h"

namespace app {

// A recorded run: everything that made it what it was, so the same program on the same data
// plays it again frame for frame. A JSON document (read through the game's one JSON reader),
// described in docs/replays.md: the format and program versions, the seed, the bot and its
// steering, the remote-config layers over the shipped defaults, the saved values the run found,
// the digest of the assets folder, every frame (idle ones run-length encoded), the digest of the
// run's end, and a checksum over all of it.
class ReplayFile {
 public:
  static constexpr std::string_view kFormatName = "korvane replay";
  static constexpr int kFormatVersion = 1;
  static constexpr std::uint64_t kMostFrames = 100'000'000;

  using SavedValues = std::map<std::string, std::variant<int, float>, std::less<>>;

  struct Reading {
    std::shared_ptr<const ReplayFile> replay;
    // Why the file cannot be played, as the end of "cannot replay FILE: ..."; empty when read.
    std::string refusal;
  };

  std::string programVersion;
  // "headless", "screenshot" or "window": where it was recorded (for the reader).
  std::string recordedIn;
  std::uint64_t seed = 0;
  BotOptions::Steer steer = BotOptions::Steer::None;
  // --bot: the bot that plays as a player rather than the steering pattern.
  bool playerBot = false;
  // The data folder's remote_config.json as KEY=VALUE, then the --remote overrides.
  std::vector<std::string> userRemote;
  std::vector<std::string> remoteOverrides;
  // Each saved value as the run first found it; keys it found empty are absent.
  SavedValues savedValues;
  AssetDigest assets;
  std::vector<ReplayFrame> frames;
  // The run's digest after its last frame (RunDigest::Text).
  std::string digest;

  std::uint64_t FrameCount() const;
  // The remote-config layers over the shipped defaults, in the order they were applied.
  std::vector<std::string> RemoteLayers() const;

  // The replay in the file, or why not: the file cannot be read; it is no replay or is damaged
  // (no JSON, cut short, a member missing or of the wrong kind, the checksum wrong); it has
  // another format version; another program version recorded it.
  static Reading Read(const std::filesystem::path& file);
  // Empty when the file was written (and closed); else why not.
  std::string Write(const std::filesystem::path& file) const;
};

}  // namespace app
