#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/World.h"

namespace app {

// A moment of a run to picture, chosen by what the game shows rather than by a frame number
// alone, so a picture keeps its subject when a level's length changes: "1200" is frame 1200;
// "tunnel" is the frame after the runner first circles inside a wide tunnel, "tunnel@8" the
// same in level 8, "shop@2+20" twenty frames after level 2's pre-game screen first shows.
class ScreenshotMoment {
 public:
  enum class Subject {
    Frame,     // a frame number, counted from 1
    Shop,      // the pre-game screen: the start screen with the shop
    Run,       // the run, before the finish area
    Gates,     // the run with gates close ahead of the runner
    Tunnel,    // the runner circling inside a wide tunnel
    Finish,    // the finish area in reach of the shots
    Wheel,     // the success panel with its bonus wheel
    Settings,  // the settings panel open
    Swipe,     // the tutorial's swipe hand, asking for the first drag
    Hint,      // a tutorial hint, the first time a kind of piece comes into view
    Pop,       // a gate's pop, saying what passing it changed
    Stop,      // the run stopped in the finish area: the confetti and the cheer
  };

  static constexpr int kMostFrames = 100'000'000;
  // Gates: this many of them ahead of the runner, between these distances.
  static constexpr int kGatesInView = 2;
  static constexpr float kGatesNearest = 6.0f;
  static constexpr float kGatesFarthest = 22.0f;

  // Empty, with why in `problem`, when the text is no moment.
  static std::optional<ScreenshotMoment> Read(std::string_view text, std::string& problem);

  Subject What() const { return subject_; }
  // The frame it comes at, for a frame number.
  int Frame() const { return frame_; }
  // The frames between the subject's first showing and the picture.
  int Delay() const { return delay_; }
  // Whether the running game shows the subject now (never for a frame number).
  bool ShowsNow(const platform::World& world) const;
  std::string Text() const;

 private:
  Subject subject_ = Subject::Frame;
  int frame_ = 0;
  std::optional<int> level_;  // shown as "Level N", from 1
  int delay_ = 0;
};

}  // namespace app
