/*
 * Sums the XP targets of the levels still to climb, less the XP already held, and hands the total
 * to AddXp in one call.
 */
#include "content/WeaponTier.h"

#include <algorithm>
#include <cstddef>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

bool GiveXpUpToWeaponTier(int tier) {
  PlayerController::PlayerControllerSM* player =
      PlayerController::PlayerControllerSM::instance.Get();
  const Main::GameData* data = Main::CORE::DATA.Get();
  if (player == nullptr || data == nullptr) {
    return false;
  }
  const int to = std::clamp(tier, 0, kTopWeaponTier);
  const int from = std::max(player->playerLevel, 0);
  const int steps = static_cast<int>(data->weaponTargetXP.size());
  // Starts negative to credit held XP: with 2 held and targets 3 and 5 ahead, 6 is given.
  float xp = -player->currentXP;
  for (int level = from; level < to && level < steps; ++level) {
    xp += data->weaponTargetXP[static_cast<std::size_t>(level)];
  }
  if (!(xp > 0.0f)) {
    return false;
  }
  player->AddXp(xp);
  return true;
}

}  // namespace Korvane::Content
