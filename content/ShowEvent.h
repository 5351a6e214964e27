#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Korvane::Content {

// Raises `onShown` each time its object comes on screen (starts running), so the scene can
// follow a panel that a game rule shows: the success panel, shown when the run stops.
class ShowEvent : public platform::Component {
 public:
  platform::Event onShown;

  void OnEnable() override;
};

}  // namespace Korvane::Content
