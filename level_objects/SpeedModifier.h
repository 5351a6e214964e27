#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "level_layout/ILevelObject.h"
#include "level_layout/PrefabJsonValue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace Korvane {

// A speed zone on the track. The runner reads `Data.Multiplier` while it is inside the zone's
// trigger; the zone shows its multiplier through its renderer's own first material when it
// starts. The layout stores `Data` as JSON text.
class SpeedModifier : public platform::Component, public Tools::LevelEditor::ILevelObject {
 public:
  struct PrefabData {
    // Above 0 multiplies the runner's base speed, below 0 divides it; 0 is no usable value.
    float Multiplier = 1.0f;

    static constexpr auto Fields() {
      return std::tuple{Tools::LevelEditor::Field("Multiplier", &PrefabData::Multiplier)};
    }
  };

  platform::Ref<platform::MeshRenderer> ModifierRenderer;
  PrefabData Data;

  std::string SaveParameters() override;
  void LoadParameters(std::string_view json) override;

  // Material properties the zone's shader reads.
  static constexpr std::string_view kSpeedProperty = "_SpeedMultiplier";
  static constexpr std::string_view kTilingProperty = "_Tiling";
  static constexpr std::string_view kNegativeColorProperty = "_Negative_Color";
  static constexpr std::string_view kPositiveColorProperty = "_Positive_Color";

  void OnStart() override;
};

}  // namespace Korvane
