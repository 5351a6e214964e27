#pragma once

#include "platform/core/Component.h"

namespace Korvane::Main {

// Holds the publisher SDK's place in the scene; it only registers itself.
class SDK : public platform::Component {
 public:
  void OnCreate() override;
};

}  // namespace Korvane::Main
