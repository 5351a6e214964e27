/*
 * Puts a pay-out text on the HUD panel and starts its motion and fade. The one-side overload of
 * Show wraps its side in a callable and hands over to the other, which checks the template and the
 * panel first, so a refusal leaves nothing spawned. It then finds the runner's point on the panel,
 * takes a text from the pool or copies one, and writes the label. The tweens and the timed removal
 * are started last and run on after Show has returned.
 */
#include "player/FloatingMoneyText.h"

#include <fmt/format.h>

#include <iterator>

#include "foundation/CORE.h"
#include "main/RequiredService.h"
#include "main/UIManager.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "player/FloatingMoneyTextLook.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::PlayerController {

namespace {
// Green (73, 185, 0) of 255, fully transparent: the text turns green as it fades out.
constexpr platform::Color kFaded{0.28627452f, 0.7254902f, 0.0f, 0.0f};

// The runner's pixel on the screen, in the panel's own units (screen UI is laid out in pixels at
// the canvas's depth); the panel's origin when there is no camera to tell.
platform::Vec3 RunnerOnPanel(PlayerControllerSM& player, const platform::SceneObject& panel) {
  const platform::Camera* camera = platform::Camera::Main(player.GetWorld());
  if (camera == nullptr) {
    platform::LogWarning(
        "Player: the scene has no main camera; the pay-out text starts at the "
        "panel's origin");
    return platform::Vec3(0.0f);
  }
  const platform::Vec3 screen = camera->WorldToScreen(player.Owner().transform.Position());
  // The screen x and y are taken as a world point at the panel's own depth, so the converted point
  // lies on the panel's plane, in the same local units as the offsets added in Show.
  return panel.transform.PointToLocal({screen.x, screen.y, panel.transform.Position().z});
}

// A text under `panel` that looks as a fresh copy of `source` does: from the pool when there is
// one (its first spawn is a fresh copy), so a pay-out allocates nothing once the pool is warm.
FloatingMoneyTextLook& TakeText(platform::World& world, platform::ObjectPool* pool,
                                const platform::TemplateRef& source, platform::SceneObject& panel) {
  platform::SceneObject& text =
      pool != nullptr ? pool->Spawn(source, &panel) : world.Copy(*source, &panel);
  // A text that already carries the look component has been shown before, so its leftovers are
  // cleared; one without it is new, and gets the component below while its colours are still
  // untouched by a fade.
  if (auto* look = text.FindComponent<FloatingMoneyTextLook>()) {
    look->Restore();
    return *look;
  }
  // Only the first child is searched for an image. A text with no children gets a null image, and
  // Show then skips the image fade.
  platform::UiImage* image =
      text.transform.ChildCount() > 0
          ? text.transform.Child(0).Owner().FindComponent<platform::UiImage>()
          : nullptr;
  return text.AddComponent<FloatingMoneyTextLook>(text.FindComponent<platform::TextLabel>(), image);
}

}  // namespace

platform::SceneObject* FloatingMoneyText::Show(PlayerControllerSM& player, float amount,
                                               MoneyTextSide side) {
  return Show(player, amount, [side] { return side; });
}

platform::SceneObject* FloatingMoneyText::Show(PlayerControllerSM& player, float amount,
                                               const std::function<MoneyTextSide()>& pickSide) {
  if (!player.text_Money) {
    platform::LogWarning("Player: no money text template is set; the pay-out shows no text");
    return nullptr;
  }
  const Main::UIManager* ui = Main::CORE::UI.Get();
  platform::SceneObject* panel = ui != nullptr ? ui->panelGame.Get() : nullptr;
  if (panel == nullptr) {
    platform::LogWarning("Player: the HUD has no in-game panel; the pay-out shows no text");
    return nullptr;
  }
  platform::World& world = player.GetWorld();
  const platform::Vec3 onPanel = RunnerOnPanel(player, *panel);
  platform::ObjectPool* pool = world.FindService<platform::ObjectPool>();
  const FloatingMoneyTextLook& look = TakeText(world, pool, player.text_Money, *panel);
  platform::SceneObject& text = look.Owner();
  platform::TextLabel* label = look.Label();
  if (label != nullptr) {
    // Clearing and appending reuse the label's own string, and also remove the amount a recycled
    // text still holds.
    label->text.clear();
    fmt::format_to(std::back_inserter(label->text), "+{}$", platform::FormatWhole(amount));
  }
  auto& random = Main::RequiredService<platform::RandomSource>(world, "random numbers");
  const int drop = random.Range(kDropMin, kDropMax);
  const float sideOffset = pickSide() == MoneyTextSide::Right ? kRightOffset : kLeftOffset;
  // With the runner at (500, 900) on the panel, side Right and a drop of 100, the text starts at
  // (700, 800).
  text.transform.SetLocalPosition(
      {onPanel.x + sideOffset, onPanel.y - static_cast<float>(drop), onPanel.z});

  platform::TweenEngine& tweens = platform::TweenEngine::Of(world);
  const float rise = static_cast<float>(random.Range(kRiseMin, kRiseMax));
  // The target is measured from the position set just above, so the placement must come first:
  // from y 800 a rise of 60 ends at 860.
  tweens.MoveLocalAxis(text, platform::Axis::Y, text.transform.LocalPosition().y + rise,
                       {.duration = kRiseSeconds});
  if (label != nullptr) {
    platform::TweenColor(tweens, *label, kFaded, {.duration = kTextFadeSeconds});
  }
  if (platform::UiImage* image = look.Image()) {
    platform::TweenColor(tweens, *image, kFaded, {.duration = kImageFadeSeconds});
  }
  // A pooled text must go back to its pool and a plain copy must be destroyed. Either way the 1.75
  // s outlasts the longest tween, 1.6 s, and the returned pointer should not be kept past it.
  if (pool != nullptr) {
    pool->Return(text, kLifeSeconds);
  } else {
    world.Destroy(text, kLifeSeconds);
  }
  return &text;
}

}  // namespace Korvane::PlayerController
