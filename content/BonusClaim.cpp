#include "content/BonusClaim.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "platform/core/World.h"

namespace Korvane::Content {

namespace {
// Each coin leaves a little after the one before.
constexpr float kCoinFlight = 0.55f;  // share of the claim's time
}  // namespace

void BonusClaim::Claim() {
  Tools::SpinWheel::SpinWheel* spin = wheel.Get();
  if (spin == nullptr || Claiming()) {
    return;
  }
  // The wheel stops here, as its own claim would stop it, so the bonus shown is the one saved.
  spin->SetEnabled(false);
  for (const auto& button : {claim, refuse}) {
    if (platform::Button* live = button.Get()) {
      live->interactable = false;
    }
  }
  if (EarningsLabel* label = earnings.Get()) {
    label->SetEnabled(false);
  }
  const Main::GameData* data = Main::CORE::DATA.Get();
  earned_ = data != nullptr ? data->totalMoneyFromLevel() : 0;
  bonus_ = spin->Bonus();
  age_ = 0.0f;
  Show(0.0f);
}

void BonusClaim::OnFrame() {
  if (!Claiming()) {
    return;
  }
  age_ += GetWorld().Time().unscaledFrameTime;
  const float t = seconds > 0.0f ? std::min(age_ / seconds, 1.0f) : 1.0f;
  Show(t);
  if (t >= 1.0f) {
    age_ = -1.0f;
    if (Tools::SpinWheel::SpinWheel* spin = wheel.Get()) {
      spin->ButtonHandler();
    }
  }
}

void BonusClaim::Show(float t) {
  if (platform::TextLabel* text = earningsText.Get()) {
    const float counted =
        std::clamp((t - kCoinFlight * 0.5f) / (1.0f - kCoinFlight * 0.5f), 0.0f, 1.0f);
    const auto shown = earned_ + static_cast<std::int64_t>(static_cast<double>(bonus_) * counted);
    // Formatted whole: GCC's -O3 takes "+" joined to a temporary string for an overlapping copy.
    text->text = fmt::format("+{}", shown);
  }
  const platform::SceneObject* start = from.Get();
  const platform::SceneObject* end = to.Get();
  if (start == nullptr || end == nullptr) {
    return;
  }
  const platform::Vec3 a = start->transform.Position();
  const platform::Vec3 b = end->transform.Position();
  const float stagger =
      coins.size() > 1 ? (1.0f - kCoinFlight) / static_cast<float>(coins.size() - 1) : 0.0f;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    platform::UiImage* coin = coins[i].Get();
    if (coin == nullptr) {
      continue;
    }
    const float own = (t - stagger * static_cast<float>(i)) / kCoinFlight;
    const bool flying = own > 0.0f && own < 1.0f;
    coin->Owner().SetActive(flying);
    if (flying) {
      const float eased = own * own * (3.0f - 2.0f * own);
      coin->Owner().transform.SetPosition(a + (b - a) * eased);
    }
  }
}

}  // namespace Korvane::Content
