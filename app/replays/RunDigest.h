#pragma once

#include <cstdint>
#include <string>

#include "app/replays/ContentHash.h"

namespace platform {
class World;
}  // namespace platform

namespace app {

// What a run came to, in one line that a recording and its replay must both print: the frames
// run, the level on screen, the money, the finish row the last stopped run reached, and a hash
// of the runner's world position after every frame (its path).
class RunDigest {
 public:
  void AfterFrame(const platform::World& world);

  // "N frames, level L, money M, row R, path HHHHHHHHHHHHHHHH"; row -1 before any stop.
  std::string Text() const;

 private:
  ContentHash path_;
  std::uint64_t frames_ = 0;
  int row_ = -1;
  bool stopped_ = false;
};

}  // namespace app
