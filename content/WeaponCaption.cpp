/*
 * Polls the scene's runner each late frame and copies its weapon numbers into three labels. Each
 * label is checked separately, so a missing one holds back only its own text. The remembered
 * values start empty, so the first pass counts as a change.
 */
#include "content/WeaponCaption.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "platform/ui/NumberFormat.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

std::string WeaponCaption::PowerText(float power) {
  return "POWER " + platform::FormatWhole(power + 1.0f);
}

// Flooring keeps partial XP from reading as reached: 2.9 of 3 gives "XP 2/3".
std::string WeaponCaption::XpText(float xp, std::optional<float> target) {
  if (!target) {
    return "MAX";
  }
  return "XP " + platform::FormatWhole(std::floor(xp)) + "/" + platform::FormatWhole(*target);
}

void WeaponCaption::OnLateFrame() {
  const auto* runner = PlayerController::PlayerControllerSM::instance.Get();
  if (runner == nullptr) {
    return;
  }
  if (platform::TextLabel* label = powerText.Get(); label != nullptr && power_ != runner->power) {
    power_ = runner->power;
    label->text = PowerText(runner->power);
  }
  // An empty name list would make last -1 and the clamp range invalid.
  if (platform::TextLabel* label = gunText.Get();
      label != nullptr && gunLevel_ != runner->weaponLevel && !gunNames.empty()) {
    gunLevel_ = runner->weaponLevel;
    const int last = static_cast<int>(gunNames.size()) - 1;
    label->text = gunNames[static_cast<std::size_t>(std::clamp(runner->weaponLevel, 0, last))];
  }
  platform::TextLabel* label = xpText.Get();
  // The level is compared too, because the same XP needs new text when the target changes.
  if (label == nullptr || (xp_ == runner->currentXP && level_ == runner->weaponLevel)) {
    return;
  }
  xp_ = runner->currentXP;
  level_ = runner->weaponLevel;
  std::optional<float> target;
  if (const Main::GameData* data = Main::CORE::DATA.Get()) {
    const auto& table = data->weaponTargetXP;
    // With five entries, level 3 reads entry 3, while level 4 leaves the target empty and shows
    // MAX.
    const int level = runner->weaponLevel;
    // One entry per tier, the last tier's last: nothing comes after it.
    if (level >= 0 && level + 1 < static_cast<int>(table.size()) &&
        table[static_cast<std::size_t>(level)] > 0.0f) {
      target = table[static_cast<std::size_t>(level)];
    }
  }
  label->text = XpText(runner->currentXP, target);
}

}  // namespace Korvane::Content
