#pragma once

#include "platform/core/Component.h"

namespace Korvane::Content {

// The boot scene's one job: load the game scene once the engine runs.
class BootLoader : public platform::Component {
 public:
  void OnStart() override;
};

}  // namespace Korvane::Content
