#pragma once

#include "platform/core/Component.h"

namespace Korvane::Content {

// Makes its object breathe, growing to `scale` and back every 2 x `seconds`, while it is on
// screen: the start screen's prompt, which asks for a tap.
class ScreenPulse : public platform::Component {
 public:
  float scale = 1.06f;
  float seconds = 0.7f;

  void OnStart() override;
  // A hidden prompt leaves no tween running for the rest of the level.
  void OnDisable() override;
};

}  // namespace Korvane::Content
