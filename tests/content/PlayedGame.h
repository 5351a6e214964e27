#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "content/Game.h"
#include "content/LevelPieces.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "level_layout/LevelDataFile.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerControllerSM.h"
#include "player/SteeringDrag.h"

namespace Korvane::Content::testing {

// The whole game booted headless from the shipped levels and played through its input, as a
// player would: taps on the screen's controls and a finger dragged side to side.
struct PlayedGame {
  static constexpr std::int64_t kSteeringFinger = 1;
  static constexpr std::int64_t kTapFinger = 2;
  // The drag: this many screen pixels either side of the middle, one sweep in this long.
  static constexpr float kSweep = 400.0f;
  static constexpr float kSweepSeconds = 4.0f;
  // A run that has not stopped by then is lost in the level.
  static constexpr float kLongestRun = 120.0f;
  // The lane is held from this far before the finish area.
  static constexpr float kApproach = 20.0f;

  platform::testing::TestWorld world;
  std::shared_ptr<platform::MemoryPreferenceStore> store =
      std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ScriptedInputBackend> touch =
      std::make_shared<platform::ScriptedInputBackend>();

  // Boots and runs until the first level is built and waits for its tap.
  void Boot() {
    InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR, .preferences = store, .input = touch});
    world.Step(3);
  }

  // The same with `layout` (a level file's text) in place of the shipped first level.
  void BootWithFirstLevel(std::string_view layout) {
    InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR,
                        .preferences = store,
                        .input = touch,
                        .loadBootScene = false});
    world.Resources().Add(
        std::string(kLevelFolder) + "/Level 0",
        Tools::LevelEditor::ReadLevelData(layout, world.Resources(), "test level"));
    world.LoadSceneNow(kBootScene);
    world.Step(3);
  }

  static Main::GameData& Data() { return *Main::CORE::DATA; }
  static Main::LevelManager& Levels() { return *Main::CORE::LEVELMANAGER; }
  static PlayerController::PlayerControllerSM& Player() {
    return *PlayerController::PlayerControllerSM::instance;
  }

  // Taps the control of that name where it is on screen (a screen element's world position is
  // its pivot in screen pixels), then runs the frame.
  bool Tap(const char* name) {
    const platform::SceneObject* control = world.FindObject(name);
    if (control == nullptr) {
      return false;
    }
    const platform::Vec3 at = control->transform.Position();
    touch->Tap(kTapFinger, {at.x, at.y});
    world.Step();
    return true;
  }

  // Near the finish area the drag holds the lane of the capsule nearest to the runner, so the
  // shots break a column: the pixels that take the runner there this frame (at most 40).
  std::optional<float> FinishLaneDrag(std::optional<float>& lane) {
    const FinishSlotMultiplier* finish = FinishSlotMultiplier::instance.Get();
    const platform::Vec3 runner = Player().Owner().transform.Position();
    if (finish == nullptr || runner.z < finish->Owner().transform.Position().z - kApproach) {
      return std::nullopt;
    }
    if (!lane) {
      for (const FinishCapsule* capsule : world.FindComponentsInScene<FinishCapsule>()) {
        const float x = capsule->Owner().transform.Position().x;
        if (!lane || std::abs(x - runner.x) < std::abs(*lane - runner.x)) {
          lane = x;
        }
      }
    }
    const float unitsPerPixel = PlayerController::SteeringUnitsPerPixel(world, Player().sensivity);
    return std::clamp((lane.value_or(runner.x) - runner.x) / unitsPerPixel, -40.0f, 40.0f);
  }

  // From the tap on the start screen (if the level still waits for it) to the Stop state,
  // steering all the way; false when the run does not stop in time.
  bool PlayToStop() {
    if (Data().GameState() == Main::GameStates::PreGame && !Tap("StartScreen")) {
      return false;
    }
    std::optional<platform::Vec2> finger;
    std::optional<float> lane;
    const double started = world.Time().gameTime;
    while (Player().CurrentStateName() != "Stop") {
      const double seconds = world.Time().gameTime - started;
      if (seconds > kLongestRun) {
        return false;
      }
      const float sweep =
          kSweep * static_cast<float>(std::sin(2.0 * std::numbers::pi * seconds / kSweepSeconds));
      platform::Vec2 at{540.0f + sweep, 600.0f};
      if (const std::optional<float> drag = FinishLaneDrag(lane); drag && finger) {
        at = *finger + platform::Vec2{*drag, 0.0f};
      }
      if (finger) {
        touch->MoveFinger(kSteeringFinger, at);
      } else {
        touch->PressFinger(kSteeringFinger, at);
      }
      finger = at;
      world.Step();
    }
    touch->LiftFinger(kSteeringFinger, *finger);
    world.Step();
    return true;
  }
};

}  // namespace Korvane::Content::testing
