/*
 * Keeps a label in step with the level's earnings by comparing them every frame with the last
 * amount written.
 */
#include "content/EarningsLabel.h"

#include <fmt/format.h>

#include "foundation/CORE.h"
#include "main/GameData.h"

namespace Korvane::Content {

void EarningsLabel::OnEnable() {
  // An empty value equals no amount, so even +0 gets written.
  shown_.reset();
}

void EarningsLabel::OnFrame() {
  const Main::GameData* data = Main::CORE::DATA.Get();
  platform::TextLabel* label = text.Get();
  if (data == nullptr || label == nullptr) {
    return;
  }
  const int earnings = data->totalMoneyFromLevel();
  if (shown_ == earnings) {
    return;
  }
  shown_ = earnings;
  label->text = fmt::format("+{}", earnings);
}

}  // namespace Korvane::Content
