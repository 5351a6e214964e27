#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"

namespace Korvane {

// Points at the HUD's circle progress icon once it starts; the rings that fly there are
// moved by their own stack elements.
class XpObject : public platform::Component {
 public:
  platform::Ref<platform::ScreenRect> targetTransform;

  void OnStart() override;
};

}  // namespace Korvane
