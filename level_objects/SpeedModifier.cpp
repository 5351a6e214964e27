/*
 * Saves and loads a speed zone's multiplier and, at start, writes it into the zone's material. The
 * look is set once, so a multiplier loaded after OnStart does not change it.
 */
#include "level_objects/SpeedModifier.h"

#include <optional>

#include "level_layout/PrefabJson.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Korvane {

std::string SpeedModifier::SaveParameters() {
  return Tools::LevelEditor::SavePrefabJson(Data);
}

void SpeedModifier::LoadParameters(std::string_view json) {
  Tools::LevelEditor::LoadPrefabJson(Data, json, Owner().name);
}

void SpeedModifier::OnStart() {
  platform::MeshRenderer* renderer = ModifierRenderer.Get();
  if (renderer == nullptr) {
    GetWorld().Log().Warning("Speed zone '{}' has no renderer to show its multiplier",
                             Owner().name);
    return;
  }
  platform::Material& material = renderer->OwnMaterial(0);
  material.SetFloat(kSpeedProperty, Data.Multiplier);
  // The colour property names are the shader's: a faster zone takes "_Negative_Color".
  const bool faster = Data.Multiplier > 0.0f;
  // The sign of the multiplier picks both direction and colour: 2 gives a y tiling of -1 and
  // "_Negative_Color", -2 gives 1 and "_Positive_Color". Zero falls on the second side.
  material.SetVector(kTilingProperty, {1.0f, faster ? -1.0f : 1.0f, 0.0f, 0.0f});
  const std::string_view colorProperty = faster ? kNegativeColorProperty : kPositiveColorProperty;
  if (std::optional<platform::Color> color = material.FindColor(colorProperty)) {
    material.SetMainColor(*color);
  } else {
    GetWorld().Log().Warning("Speed zone '{}': its material has no \"{}\"; colour kept",
                             Owner().name, colorProperty);
  }
}

}  // namespace Korvane
