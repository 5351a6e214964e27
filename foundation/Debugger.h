#pragma once

#include "platform/core/Component.h"

namespace Korvane::Main {

// Holds the debug tools' place in the scene. Unlike the managers, the first one registered
// stays: the slot is taken only while it has never held a reference, live or not.
class Debugger : public platform::Component {
 public:
  void OnCreate() override;
};

}  // namespace Korvane::Main
