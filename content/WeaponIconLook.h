#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Geometry.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

// Gives a HUD weapon icon the look of the tier its sprite names: the weapon progression swaps
// only the sprite, so the tint and the tier caption follow it here, in the late step after
// the change.
class WeaponIconLook : public platform::Component {
 public:
  struct Look {
    std::string sprite;
    platform::Color tint;
    std::string caption;
  };

  platform::Ref<platform::UiImage> icon;
  platform::Ref<platform::TextLabel> caption;
  std::vector<Look> looks;

  void OnLateFrame() override;

 private:
  std::string shown_;
  bool applied_ = false;
};

}  // namespace Korvane::Content
