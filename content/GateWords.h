#pragma once

#include <string>
#include <string_view>

#include "level_objects/PowerType.h"

namespace Korvane::Content {

// A gate's kind as the player reads it, in the shop's words: "FIRE RATE", "RANGE", "WEAPON".
std::string_view GateKindWords(Gameplay::Gate::PowerType type);

// What passing a gate worth `value` changed, as its pop says it: "+6 FIRE RATE", "-2 RANGE",
// "+2.5 FIRE RATE", with the value in the gate's own format. A weapon gate hands nothing over
// when passed, so it has no pop: empty.
std::string GatePopText(Gameplay::Gate::PowerType type, float value);

}  // namespace Korvane::Content
