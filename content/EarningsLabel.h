#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// Shows the level's earnings (GameData's money − initMoney) as "+N" while it runs. Capsules hit
// by shots still in flight after the run stopped keep paying, so the line follows the money
// rather than reading it once; it rewrites the text only when the amount changes.
class EarningsLabel : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> text;

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::optional<int> shown_;
};

}  // namespace Korvane::Content
