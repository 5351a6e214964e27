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
// runner (-z): a panel with the value and the kind's name in big bold text, its frame, five
// wooden planks across it, the charge dial and, for weapon gates, the weapon group with its
// level label and charge bar. Green helps, red hurts, gray is locked. Its trigger (on the track
// layer, no body) meets the runner's kinematic trigger and the projectiles. Weapon gates copy
// `xpRing`. The template is a FIRERATE gate worth +5, open; a layout's ParametersJSON sets the
// rest (see MultiplierGate::PrefabData for the keys; Type is 0, 1 or 2).
platform::TemplateRef MakeMultiplierGateTemplate(platform::TemplateRef xpRing);

// Registers the gate under kMultiplierGatePath, with its own experience ring.
void RegisterGates(platform::ResourceStore& resources);

}  // namespace Korvane::Content
