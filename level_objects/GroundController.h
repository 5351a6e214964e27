#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/render/MeshRenderer.h"

namespace Korvane {

// A ground segment of a collectable group: it waits hidden at local (0, -5, 0) and, when the
// group opens, looks up along its own up axis for a surface on `layermask`, settles there and
// shows its renderers, tagged "Collectable".
class GroundController : public platform::Component {
 public:
  static constexpr float kWaitingY = -5.0f;
  static constexpr float kDip = 0.2f;
  static constexpr float kSettleSeconds = 0.05f;

  platform::LayerMask layermask = 0;
  std::vector<platform::Ref<platform::MeshRenderer>> mesh;

  // Settles the segment, once the group opens.
  void FixPosition();

  void OnStart() override;
};

}  // namespace Korvane
