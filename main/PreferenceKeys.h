#pragma once

#include <string>
#include <string_view>

namespace Korvane::Main::PreferenceKeys {

// Every key the game keeps in the preference store. Booleans are the ints 1 and 0, and read
// as true only for exactly 1.
inline constexpr std::string_view kLastLevel = "LastLevel";                      // int, default 0
inline constexpr std::string_view kMoney = "Money";                              // int, default 0
inline constexpr std::string_view kTutorialFinished = "TutorialFinished";        // bool, default 0
inline constexpr std::string_view kSound = "Sound";                              // bool, default 1
inline constexpr std::string_view kVibration = "Vibration";                      // bool, default 1
inline constexpr std::string_view kFPS = "FPS";                                  // bool, default 0
inline constexpr std::string_view kHighScore = "HIGH_SCORE";                     // int, default 0
inline constexpr std::string_view kHighScorePositionZ = "HIGH_SCORE.POSITIONZ";  // float
// An upgrade's current value is kept under its name (float); the levels bought under this.
inline std::string UpgradeLevel(std::string_view upgradeName) {
  return std::string(upgradeName) + "_Level";
}

}  // namespace Korvane::Main::PreferenceKeys
