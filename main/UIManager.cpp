/*
 * Fills the HUD from the game data when the scene starts, then animates its elements through the
 * world's tween engine. ToggleSettings() walks one table of places, so the pause and every panel
 * element change in the same call. The pause belongs to a service that outlives this component,
 * which is why OnDestroy() has to release it.
 */
#include "main/UIManager.h"

#include <fmt/format.h>

#include <array>

#include "foundation/CORE.h"
#include "main/BuildIndex.h"
#include "main/GameData.h"
#include "main/GamePause.h"
#include "main/Registered.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::Main {

namespace {
// Null when the reference is empty or its object has no ScreenRect; ToggleSettings() skips such an
// element.
platform::ScreenRect* RectOf(const platform::Ref<platform::Toggle>& toggle) {
  return toggle ? toggle->Owner().FindComponent<platform::ScreenRect>() : nullptr;
}

platform::ScreenRect* RectOf(const platform::Ref<platform::SceneObject>& object) {
  return object ? object->FindComponent<platform::ScreenRect>() : nullptr;
}

// Each element of the settings panel with its place when open and when closed.
struct SettingsPlace {
  // Takes the UI as an argument, so the table can be a constant while the rectangle is looked up
  // afresh on each call.
  platform::ScreenRect* (*rect)(const UIManager& ui);
  platform::Vec2 open;
  platform::Vec2 closed;
};
constexpr std::array<SettingsPlace, 4> kSettingsPlaces{{
    {[](const UIManager& ui) { return RectOf(ui.soundToggle); },
     {160.0f, -210.0f},
     {95.0f, -95.0f}},
    {[](const UIManager& ui) { return RectOf(ui.vibrationToggle); },
     {95.0f, -325.0f},
     {95.0f, -95.0f}},
    {[](const UIManager& ui) { return RectOf(ui.fpsToggle); }, {160.0f, -440.0f}, {95.0f, -95.0f}},
    {[](const UIManager& ui) { return RectOf(ui.fpsPanel); }, {150.0f, -600.0f}, {150.0f, -300.0f}},
}};

constexpr float kIconRestingScale = 1.1f;
constexpr float kIconPunch = 0.15f;
constexpr float kIconPunchSeconds = 0.15f;
constexpr int kIconPunchVibrato = 10;
constexpr float kIconPunchElasticity = 1.0f;
}  // namespace

void UIManager::OnCreate() {
  CORE::UI = this;
}

void UIManager::OnStart() {
  // Throws when no GameData is registered, and then nothing below is filled in.
  const GameData& data = Registered(CORE::DATA, "GameData");
  for (auto [toggle, on] :
       {std::pair{&soundToggle, data.Sound()}, std::pair{&vibrationToggle, data.Vibration()},
        std::pair{&fpsToggle, data.FPS()}}) {
    // Here toggle points to the Ref member: one star gives the Ref, tested for a target, and the
    // arrow below then reaches the Toggle itself.
    if (*toggle) {
      (*toggle)->SetIsOnSilently(on);
    }
  }
  if (fpsPanel) {
    fpsPanel->SetActive(data.FPS());
  }
  if (moneyText) {
    moneyText->text = fmt::format("{}", data.Money());
  }
}

void UIManager::ToggleSettings(bool toggle) {
  // The game stands still while the panel is open; the panel's own moves run on unscaled time.
  GamePause::Of(GetWorld()).Set(PauseReason::Settings, toggle);
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  // Running moves are not stopped: the latest move, updated after them, wins.
  for (const SettingsPlace& place : kSettingsPlaces) {
    platform::ScreenRect* rect = place.rect(*this);
    if (rect == nullptr) {
      continue;
    }
    const platform::Vec2 target = toggle ? place.open : place.closed;
    tweens.AnimateVec2(
        *rect, [rect] { return rect->AnchoredPosition(); },
        [rect](platform::Vec2 position) { rect->SetAnchoredPosition(position); }, target,
        {.duration = kSettingsSeconds,
         .ease = toggle ? platform::Ease::OutBack : platform::Ease::InBack,
         .unscaledTime = true,
         .owner = this});
  }
}

// Only the Settings bit is cleared: if Away is held too, the clock stays stopped.
void UIManager::OnDestroy() {
  // A panel left open as its scene goes (a restart) holds the next scene's game still no more.
  GamePause::Of(GetWorld()).Resume(PauseReason::Settings);
}

void UIManager::ResetGame() {
  GetWorld().LoadScene(kGameScene);
}

void UIManager::DoPunchScaleIcon() {
  platform::ScreenRect& icon = Registered(circleProgressImage, "progress icon");
  platform::SceneObject& object = icon.Owner();
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  // Tweens are cut on both the object and its rectangle, since either can be a tween's target.
  tweens.KillTweensOf(object);
  tweens.KillTweensOf(icon);
  // A punch cut midway leaves the scale wherever it had got to. Setting it back after the cut and
  // before the new punch keeps quick repeats from building up.
  object.transform.SetLocalScale(platform::Vec3(kIconRestingScale));
  tweens.PunchScale(object,
                    {.amount = platform::Vec3(kIconPunch),
                     .vibrato = kIconPunchVibrato,
                     .elasticity = kIconPunchElasticity},
                    {.duration = kIconPunchSeconds});
}

}  // namespace Korvane::Main
