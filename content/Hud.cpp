#include "content/Hud.h"

#include <string>

#include "content/WeaponHud.h"
#include "main/FPSDisplay.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

namespace {
constexpr const char* kSettingsSwitchName = "SettingsButton";

using platform::Color;
using platform::RectLayout;
using platform::SceneObject;
using platform::Vec2;
using platform::World;

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

// The money box: the coin, then the balance beside it. The text is wide enough for the longest
// balance, "-2147483648", in the HUD's font (a digit there is 0.6 of the font size wide).
constexpr float kMoneyFontSize = 56.0f;
constexpr Vec2 kMoneyBoxSize{480.0f, 90.0f};
constexpr Vec2 kCoinSize{80.0f, 80.0f};
constexpr float kCoinLeft = 5.0f;
constexpr float kMoneyTextLeft = 95.0f;
constexpr Vec2 kMoneyTextSize{380.0f, 90.0f};

constexpr Vec2 kSettingsFolded{95.0f, -95.0f};
constexpr Vec2 kSettingsSize{130.0f, 130.0f};
constexpr Vec2 kFpsPanelFolded{150.0f, -300.0f};
constexpr Color kPanelShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
// The corner controls: dark tiles with white marks, readable over the bright track.
constexpr Color kControlShade{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color kSwitchedOn{0.3f, 0.9f, 0.45f, 1.0f};

RectLayout At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .pivot = {0.5f, 0.5f},
          .anchoredPosition = position,
          .sizeDelta = size};
}

RectLayout Stretched() {
  return {.anchorMin = {0.0f, 0.0f},
          .anchorMax = {1.0f, 1.0f},
          .pivot = {0.5f, 0.5f},
          .anchoredPosition = {0.0f, 0.0f},
          .sizeDelta = {0.0f, 0.0f}};
}

SceneObject& AddRect(World& world, const char* name, SceneObject& parent,
                     const RectLayout& layout) {
  SceneObject& object = world.CreateObject(name, &parent);
  object.AddComponent<platform::ScreenRect>(layout);
  return object;
}

platform::TextLabel& AddLabel(World& world, const char* name, SceneObject& parent,
                              const RectLayout& layout, std::string text, float fontSize) {
  auto& label =
      AddRect(world, name, parent, layout).AddComponent<platform::TextLabel>(std::move(text));
  label.fontSize = fontSize;
  return label;
}

platform::UiImage& AddImage(World& world, const char* name, SceneObject& parent,
                            const RectLayout& layout, std::string sprite,
                            Color color = Color::White()) {
  auto& image =
      AddRect(world, name, parent, layout).AddComponent<platform::UiImage>(std::move(sprite));
  image.color = color;
  return image;
}

// A dark tile that switches on a click: its name below, its green "on" mark above it while on.
platform::Toggle& AddToggle(World& world, const char* name, SceneObject& parent, Vec2 position,
                            const char* icon, const char* caption) {
  platform::UiImage& image =
      AddImage(world, name, parent, At(kTopLeft, position, kSettingsSize), icon, kControlShade);
  SceneObject& object = image.Owner();
  auto& toggle = object.AddComponent<platform::Toggle>(true);
  toggle.checkmark =
      AddImage(world, "On", object, At(kTop, {0, -45}, {70, 70}), "toggle_on", kSwitchedOn).Owner();
  AddLabel(world, "Caption", object, At(kBottom, {0, 28}, {130, 40}), caption, 26.0f);
  return toggle;
}

platform::Button& AddButton(World& world, const char* name, SceneObject& parent,
                            const RectLayout& layout, const char* sprite, const char* caption,
                            float fontSize, Color color = Color::White()) {
  SceneObject& object = AddImage(world, name, parent, layout, sprite, color).Owner();
  if (caption[0] != '\0') {
    AddLabel(world, "Caption", object, Stretched(), caption, fontSize);
  }
  return object.AddComponent<platform::Button>();
}

}  // namespace

Hud BuildHud(World& world) {
  SceneObject& canvas = world.CreateObject("HUD");
  platform::UiCanvas::AddTo(canvas);
  auto& ui = canvas.AddComponent<Main::UIManager>();

  // In-game panel. Children draw in order: the start screen lies under every control.
  SceneObject& panelGame = AddRect(world, "PanelGame", canvas, Stretched());
  auto& startButton =
      AddButton(world, "StartScreen", panelGame, Stretched(), "", "", 0.0f, kInvisible);
  // Over the track ahead, clear of the runner's weapon and of the shop below it.
  AddLabel(world, "Caption", startButton.Owner(), At(kCentre, {0, 330}, {900, 120}), "TAP TO START",
           72.0f);
  ui.levelText =
      AddLabel(world, "LevelText", panelGame, At(kTop, {0, -95}, {520, 100}), "Level", 64.0f);
  SceneObject& money = AddRect(world, "Money", panelGame, At(kTop, {0, -200}, kMoneyBoxSize));
  AddImage(world, "Coin", money, At(kLeft, {kCoinLeft + kCoinSize.x / 2, 0}, kCoinSize), "coin",
           kGold);
  auto& moneyText = AddLabel(world, "MoneyText", money,
                             At(kLeft, {kMoneyTextLeft + kMoneyTextSize.x / 2, 0}, kMoneyTextSize),
                             "0", kMoneyFontSize);
  moneyText.align = platform::TextAlign::Left;
  ui.moneyText = moneyText;
  const WeaponHud weapon = BuildWeaponHud(world, panelGame);
  ui.circleProgressImage = weapon.circleProgressImage;
  SceneObject& upgradeButtons =
      AddRect(world, "UpgradeButtons", panelGame, At(kBottom, {0, 260}, {900, 220}));
  auto& restartButton =
      AddButton(world, "RestartButton", panelGame, At(kTopRight, {-95, -95}, kSettingsSize),
                "icon_restart", "RETRY", 30.0f, kControlShade);

  // The settings: the frame-rate panel and the three toggles fold under the settings button.
  SceneObject& fpsPanel = AddImage(world, "FPSPanel", panelGame,
                                   At(kTopLeft, kFpsPanelFolded, {220, 130}), "panel", kPanelShade)
                              .Owner();
  auto& fpsDisplay = fpsPanel.AddComponent<Tools::FPSDisplay>();
  fpsDisplay.fpsText = AddLabel(world, "FPSText", fpsPanel, Stretched(), "", 36.0f);
  auto& soundToggle =
      AddToggle(world, "SoundToggle", panelGame, kSettingsFolded, "icon_sound", "SOUND");
  auto& vibrationToggle =
      AddToggle(world, "VibrationToggle", panelGame, kSettingsFolded, "icon_vibration", "VIBRATE");
  auto& fpsToggle = AddToggle(world, "FPSToggle", panelGame, kSettingsFolded, "icon_fps", "FPS");
  platform::UiImage& settingsIcon =
      AddImage(world, kSettingsSwitchName, panelGame, At(kTopLeft, kSettingsFolded, kSettingsSize),
               "icon_settings", kControlShade);
  // Three dots: the settings fold out from here.
  AddLabel(world, "Caption", settingsIcon.Owner(), Stretched(), "\u2022\u2022\u2022", 64.0f);
  auto& settingsToggle = settingsIcon.Owner().AddComponent<platform::Toggle>(false);

  // Success panel, shown by the run's end; the scene puts the bonus wheel in it.
  SceneObject& success =
      AddImage(world, "PanelSuccess", canvas, Stretched(), "panel", kPanelShade).Owner();
  AddLabel(world, "Title", success, At(kCentre, {0, 560}, {1000, 160}), "LEVEL COMPLETED", 96.0f);
  // The level's earnings: a coin, then "+N" starting just right of it.
  SceneObject& earnings = AddRect(world, "Earnings", success, At(kCentre, {0, 380}, {640, 120}));
  AddImage(world, "Coin", earnings, At(kCentre, {-120, 0}, {100, 100}), "coin", kGold);
  platform::TextLabel& earningsText =
      AddLabel(world, "EarningsText", earnings, At(kCentre, {150, 0}, {420, 120}), "+0", 88.0f);
  earningsText.color = kGold;
  earningsText.align = platform::TextAlign::Left;
  success.SetActive(false);

  ui.fpsPanel = fpsPanel;
  ui.panelGame = panelGame;
  ui.sucsessGame = success;
  ui.soundToggle = soundToggle;
  ui.vibrationToggle = vibrationToggle;
  ui.fpsToggle = fpsToggle;
  return {.ui = ui,
          .settingsToggle = settingsToggle,
          .soundToggle = soundToggle,
          .vibrationToggle = vibrationToggle,
          .fpsToggle = fpsToggle,
          .startButton = startButton,
          .restartButton = restartButton,
          .fpsPanel = fpsPanel,
          .weapon = weapon,
          .upgradeButtons = upgradeButtons,
          .success = success,
          .earningsText = earningsText};
}

void WireHud(const Hud& hud, Main::GameData& data, Main::LevelManager& levels) {
  Main::UIManager& ui = hud.ui;
  hud.soundToggle.onChanged.Listen(data, [&data](bool on) { data.Sound(on); });
  hud.vibrationToggle.onChanged.Listen(data, [&data](bool on) { data.Vibration(on); });
  platform::Ref<SceneObject> fpsPanel(hud.fpsPanel);
  hud.fpsToggle.onChanged.Listen(data, [&data, fpsPanel](bool on) {
    data.FPS(on);
    if (fpsPanel) {
      fpsPanel->SetActive(on);
    }
  });
  hud.settingsToggle.onChanged.Listen(ui, [&ui](bool open) { ui.ToggleSettings(open); });
  hud.restartButton.onClick.Listen(ui, [&ui] { ui.ResetGame(); });
  hud.startButton.onClick.Listen(levels, [&levels] { levels.StartGame(); });
  SceneObject& startScreen = hud.startButton.Owner();
  levels.OnLevelStart.Listen(startScreen, [&startScreen] { startScreen.SetActive(false); });
}

platform::Toggle* FindSettingsSwitch(const platform::World& world) {
  platform::SceneObject* object = world.FindObject(kSettingsSwitchName);
  return object != nullptr ? object->FindComponent<platform::Toggle>() : nullptr;
}

}  // namespace Korvane::Content
