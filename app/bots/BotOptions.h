#pragma once

namespace app {

// Which bot plays a run that has one, and how the pattern bot steers.
struct BotOptions {
  // How the pattern bot steers: not at all, or sweeping side to side.
  enum class Steer { None, Sine };

  Steer steer = Steer::None;
  // --bot: the bot that plays as a player (PlayerBot) instead of the --steer pattern.
  bool bot = false;
};

}  // namespace app
