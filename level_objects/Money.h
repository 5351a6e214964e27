#pragma once

#include "platform/core/Component.h"

namespace Korvane {

// What a money pickup is worth. The runner reads it on pickup; a finish capsule adds to it.
class Money : public platform::Component {
 public:
  float moneyCount = 0.0f;
};

}  // namespace Korvane
