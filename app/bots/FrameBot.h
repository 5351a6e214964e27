#pragma once

namespace app {

// A player the program runs beside the game: it acts before each frame (through the input a
// player gives) and looks after it.
class FrameBot {
 public:
  virtual ~FrameBot() = default;

  virtual void BeforeFrame() = 0;
  virtual void AfterFrame() = 0;
  // Levels it has played to the wheel.
  virtual int LevelsFinished() const = 0;
};

}  // namespace app
