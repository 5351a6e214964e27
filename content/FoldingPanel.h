#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace Korvane::Content {

// Unfolds a panel while its opening toggle is on and folds it away when it goes off: the
// panel's scale grows from 0 to 1 about its pivot over `foldSeconds`, and shrinks back. Folded,
// the panel takes no room on the screen (a finger cannot reach its controls), yet stays live, so
// its controls keep their values and their listeners. Timed in unscaled seconds: it folds the
// same while the game is paused or slowed.
class FoldingPanel : public platform::Component {
 public:
  platform::Ref<platform::Toggle> opener;
  platform::Ref<platform::SceneObject> panel;
  float foldSeconds = 0.3f;

  void OnStart() override;
  void OnFrame() override;

  // 0 folded, 1 open.
  float Unfolded() const { return unfolded_; }

 private:
  void Place();

  float unfolded_ = 0.0f;
};

}  // namespace Korvane::Content
