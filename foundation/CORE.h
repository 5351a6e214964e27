#pragma once

#include <any>

#include "platform/core/Ref.h"

namespace Korvane::Main {

class SDK;
class FXManager;
class UIManager;
class GameData;
class Debugger;
class LevelManager;

// The registry through which every component finds the game's managers. Each manager writes
// itself into its slot in its creation step; the slots never own what they refer to, and a
// slot keeps its reference until the next scene's manager overwrites it.
class CORE {
 public:
  CORE() = delete;

  static inline platform::Ref<::Korvane::Main::SDK> SDK;
  static inline platform::Ref<FXManager> FX;
  static inline platform::Ref<UIManager> UI;
  static inline platform::Ref<GameData> DATA;
  static inline platform::Ref<::Korvane::Main::Debugger> DEBUG;
  static inline platform::Ref<LevelManager> LEVELMANAGER;
  // A free slot for any value.
  static inline std::any Data;
};

}  // namespace Korvane::Main
