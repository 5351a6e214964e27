#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace fuzz {

// Runs one action per frame, in order, from inside the frame loop: a target drives the game's
// operations as the game calls them, so a missing reference aborts only that call, as it
// would in play.
class FrameScript : public platform::Component {
 public:
  std::vector<std::function<void()>> actions;

  void OnFrame() override;

 private:
  std::size_t next_ = 0;
};

}  // namespace fuzz
