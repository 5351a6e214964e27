#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Something the program does to the game from outside its rules: a key of the window (restart,
// settings), a line typed in the debug console, the console's time-scale slider. Replays keep
// them as their text, so a recorded command plays back exactly as it was given.
class ProgramCommand {
 public:
  enum class Kind {
    Restart,    // the level on screen again, from the layout the game holds
    Reload,     // the level on screen's file read again, then the level rebuilt from it
    Level,      // another level: the saved level number set, the game scene loaded
    TimeScale,  // the speed of game time (and of the physics step with it)
    Settings,   // the HUD's settings switch, as a click
    Weapon,     // the weapon XP that takes the runner's weapon up to a tier, to look at its gun
    Away,       // the player went away (the window lost its focus): the game pauses
    Back,       // the player is back: the pause for being away ends
  };
  struct Parsed;

  static constexpr std::string_view kList =
      "level N, reload, restart, timescale X, settings, weapon T, away, back";
  static constexpr float kMostTimeScale = 100.0f;

  static ProgramCommand Restart() { return ProgramCommand(Kind::Restart); }
  static ProgramCommand Reload() { return ProgramCommand(Kind::Reload); }
  static ProgramCommand Settings() { return ProgramCommand(Kind::Settings); }
  static ProgramCommand Away() { return ProgramCommand(Kind::Away); }
  static ProgramCommand Back() { return ProgramCommand(Kind::Back); }
  // `level` counts from 1, as the HUD shows it.
  static ProgramCommand Level(int level);
  static ProgramCommand TimeScale(float scale);
  // `tier` from 0 to Korvane::Content::kTopWeaponTier.
  static ProgramCommand Weapon(int tier);

  // The words of Text(), with any spaces around and between them.
  static Parsed Parse(std::string_view text);

  Kind Which() const { return kind_; }
  int LevelNumber() const { return level_; }
  int WeaponTier() const { return tier_; }
  float Scale() const { return timeScale_; }
  // "level 3", "timescale 0.5": the float in its shortest text that reads back to it exactly.
  std::string Text() const;

  friend bool operator==(const ProgramCommand&, const ProgramCommand&) = default;

 private:
  explicit ProgramCommand(Kind kind) : kind_(kind) {}

  Kind kind_;
  int level_ = 1;
  float timeScale_ = 1.0f;
  int tier_ = 0;
};

struct ProgramCommand::Parsed {
  std::optional<ProgramCommand> command;
  // One sentence, empty when the text was read.
  std::string problem;
};

}  // namespace app
