#pragma once

namespace Korvane::Content {

// The weapon tiers the runner can hold (0 … kTopWeaponTier).
inline constexpr int kTopWeaponTier = 4;

// For looking at the guns: gives the runner of the scene the weapon XP that takes it from
// where it is to `tier`, through the weapon's own AddXp (so the bar, the icons and the swap of
// models play as in a run, and the reduced presentation adds nothing). False, with nothing
// given, when there is no runner or game data, or the weapon is at `tier` or above it.
bool GiveXpUpToWeaponTier(int tier);

}  // namespace Korvane::Content
