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
// The on-screen tutorial's hints, each set to 1 when first shown (bool, default 0): the swipe
// hand (until the first drag), and the first sight of a gate pair, a locked gate, a weapon gate,
// a wide tunnel and the finish area.
inline constexpr std::string_view kHintSwipe = "Hint.Swipe";
inline constexpr std::string_view kHintGatePair = "Hint.GatePair";
inline constexpr std::string_view kHintLockedGate = "Hint.LockedGate";
inline constexpr std::string_view kHintWeaponGate = "Hint.WeaponGate";
inline constexpr std::string_view kHintWideTunnel = "Hint.WideTunnel";
inline constexpr std::string_view kHintFinishArea = "Hint.FinishArea";
// An upgrade's current value is kept under its name (float); the levels bought under this.
inline std::string UpgradeLevel(std::string_view upgradeName) {
  return std::string(upgradeName) + "_Level";
}

}  // namespace Korvane::Main::PreferenceKeys
