#pragma once

#include <string_view>

#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace Korvane::Content {

// Resource path of the multiplier gate, for level layouts to place.
inline constexpr std::string_view kMultiplierGatePath = "LevelPieces/MultiplierGate";

// The experience ring a weapon gate throws toward the HUD: a ring with a trail, coloured by
// its level (blue, green, violet, gold for levels 0 to 3).
platform::TemplateRef MakeXpRingTemplate();

// The multiplier gate, 3.6 wide and 3 high, standing on the track at its origin and facing the
// runner (-z): a panel with the kind's name along its top and the value in big bold text above
// its lower third, its frame, the charge roller over the panel and five wooden planks (three
// rows across the lower third, one with a gray padlock, and two uprights at the sides, clear of
// the value). A weapon gate shows its level over the charge bar where the value would be, with
// gold posts and a gun over the gate. Green helps, red hurts, gray is locked. A blob shadow lies
// below the swaying part. Its trigger (on the track layer, no body) meets the runner's
// kinematic trigger and the projectiles. Weapon gates copy `xpRing`. The template is a
// FIRERATE gate worth +5, open; a layout's ParametersJSON sets the rest (see
// MultiplierGate::PrefabData for the keys; Type is 0, 1 or 2).
platform::TemplateRef MakeMultiplierGateTemplate(platform::TemplateRef xpRing);

// Registers the gate under kMultiplierGatePath, with its own experience ring.
void RegisterGates(platform::ResourceStore& resources);

}  // namespace Korvane::Content
