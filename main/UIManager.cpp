#include "main/UIManager.h"

#include <fmt/format.h>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::Main {

namespace {
// The game scene's build index: every level is played by loading it again.
constexpr int kGameScene = 1;

struct SettingsPlaces {
  platform::Vec2 open;
  platform::Vec2 closed;
};
// Sound, vibration and frame-rate toggles, then the frame-rate panel.
constexpr std::array<SettingsPlaces, 4> kSettingsPlaces{{
    {{160.0f, -210.0f}, {95.0f, -95.0f}},
    {{95.0f, -325.0f}, {95.0f, -95.0f}},
    {{160.0f, -440.0f}, {95.0f, -95.0f}},
    {{150.0f, -600.0f}, {150.0f, -300.0f}},
}};

constexpr float kIconRestingScale = 1.1f;
constexpr float kIconPunch = 0.15f;
constexpr float kIconPunchSeconds = 0.15f;
constexpr int kIconPunchVibrato = 10;
constexpr float kIconPunchElasticity = 1.0f;

platform::ScreenRect* RectOf(const platform::Ref<platform::Toggle>& toggle) {
  return toggle ? toggle->Owner().FindComponent<platform::ScreenRect>() : nullptr;
}
}  // namespace

void UIManager::OnCreate() {
  CORE::UI = this;
}

void UIManager::OnStart() {
  const GameData& data = Registered(CORE::DATA, "GameData");
  for (auto [toggle, on] :
       {std::pair{&soundToggle, data.Sound()}, std::pair{&vibrationToggle, data.Vibration()},
        std::pair{&fpsToggle, data.FPS()}}) {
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

platform::ScreenRect* UIManager::SettingsRect(std::size_t element) const {
  switch (element) {
    case 0:
      return RectOf(soundToggle);
    case 1:
      return RectOf(vibrationToggle);
    case 2:
      return RectOf(fpsToggle);
    default:
      return fpsPanel ? fpsPanel->FindComponent<platform::ScreenRect>() : nullptr;
  }
}

void UIManager::ToggleSettings(bool toggle) {
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  // Running moves are not stopped: the latest move, updated after them, wins.
  for (std::size_t i = 0; i < kSettingsPlaces.size(); ++i) {
    platform::ScreenRect* rect = SettingsRect(i);
    if (rect == nullptr) {
      continue;
    }
    const platform::Vec2 target = toggle ? kSettingsPlaces[i].open : kSettingsPlaces[i].closed;
    tweens.AnimateVec2(
        *rect, [rect] { return rect->AnchoredPosition(); },
        [rect](platform::Vec2 position) { rect->SetAnchoredPosition(position); }, target,
        {.duration = kSettingsSeconds,
         .ease = toggle ? platform::Ease::OutBack : platform::Ease::InBack,
         .owner = this});
  }
}

void UIManager::ResetGame() {
  GetWorld().LoadScene(kGameScene);
}

void UIManager::DoPunchScaleIcon() {
  platform::ScreenRect& icon = Registered(circleProgressImage, "progress icon");
  platform::SceneObject& object = icon.Owner();
  auto& tweens = platform::TweenEngine::Of(GetWorld());
  tweens.KillTweensOf(object);
  tweens.KillTweensOf(icon);
  object.transform.SetLocalScale(platform::Vec3(kIconRestingScale));
  tweens.PunchScale(object,
                    {.amount = platform::Vec3(kIconPunch),
                     .vibrato = kIconPunchVibrato,
                     .elasticity = kIconPunchElasticity},
                    {.duration = kIconPunchSeconds});
}

}  // namespace Korvane::Main
