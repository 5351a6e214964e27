#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Korvane::Tools {

// A designer's note in the scene; it has no effect on play.
class InfoBox : public platform::Component {
 public:
  std::string Info;
  bool editMode = false;

  void ToggleEditMode() { editMode = !editMode; }
};

}  // namespace Korvane::Tools
