#pragma once

#include <functional>

#include "platform/core/SceneObject.h"

namespace Korvane::PlayerController {

class PlayerControllerSM;

// Which side of the runner a floating money text rises on.
enum class MoneyTextSide { Right, Left };

// The "+25$" that pops up beside the runner when money is paid (a pickup, a burst finish
// capsule): a copy of the player's `text_Money` under the HUD's in-game panel, placed at the
// runner's point on the screen, dropped a little, then rising while it fades to a clear green.
// It goes after kLifeSeconds, which is not a tween, so a kill of all tweens freezes it but does
// not keep it. Texts are recycled through the world's object pool when it has one (gone means
// back in the pool, inactive), and a recycled text starts exactly as a fresh copy does;
// without a pool each is a copy destroyed at the end of its life.
class FloatingMoneyText {
 public:
  FloatingMoneyText() = delete;

  // Offsets in the panel's units from the runner's screen point.
  static constexpr float kRightOffset = 200.0f;
  static constexpr float kLeftOffset = -50.0f;
  // The drop below that point is a random whole number in [kDropMin, kDropMax).
  static constexpr int kDropMin = 90;
  static constexpr int kDropMax = 150;
  // The rise is a random whole number in [kRiseMin, kRiseMax), over kRiseSeconds.
  static constexpr int kRiseMin = 40;
  static constexpr int kRiseMax = 80;
  static constexpr float kRiseSeconds = 1.6f;
  static constexpr float kTextFadeSeconds = 1.2f;
  static constexpr float kImageFadeSeconds = 1.6f;
  static constexpr float kLifeSeconds = 1.75f;

  // Shows "+{amount}$" (the amount as the nearest whole number) beside `player`'s character on
  // `side`. The random drop is drawn before the random rise. Returns the text; null, with a
  // warning, when the player has no money text template or the HUD has no in-game panel. Without
  // a main camera the text stands beside the panel's origin instead.
  static platform::SceneObject* Show(PlayerControllerSM& player, float amount, MoneyTextSide side);
  // The same with the side left to `pickSide`, called between the drop and the rise (a burst
  // capsule draws its side at random there, so a replayed run draws in the same order).
  static platform::SceneObject* Show(PlayerControllerSM& player, float amount,
                                     const std::function<MoneyTextSide()>& pickSide);
};

}  // namespace Korvane::PlayerController
