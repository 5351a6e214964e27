#include "content/Hud.h"

#include <string>

#include "content/CountingNumber.h"
#include "content/RunScreen.h"
#include "content/ScreenParts.h"
#include "content/ScreenPulse.h"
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
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using namespace ScreenParts;

// The corner tiles. The settings toggles fan out from under the settings button 115 units
// apart (UIManager's places), so they stay a little lower than that to never overlap, and the
// button is as wide as they are to hide them all when folded.
constexpr Vec2 kCornerTileSize{150.0f, 114.0f};
constexpr Vec2 kSettingsFolded{95.0f, -95.0f};
constexpr Vec2 kSwitchSize{150.0f, 110.0f};
constexpr Vec2 kFpsPanelFolded{150.0f, -300.0f};
constexpr Vec2 kFpsPanelSize{200.0f, 110.0f};
constexpr float kCornerIcon = 62.0f;
constexpr float kCornerCaptionFont = 28.0f;

// The level's number in a pill across the top, the money in one under it.
constexpr Vec2 kLevelPlace{0.0f, -95.0f};
constexpr Vec2 kLevelSize{440.0f, 100.0f};
// The money box: the coin, then the balance beside it. The text is wide enough for the longest
// balance, "-2147483648", in the HUD's font (a digit there is 0.6 of the font size wide).
constexpr Vec2 kMoneyPlace{0.0f, -200.0f};
constexpr float kMoneyFontSize = 50.0f;
constexpr Vec2 kMoneyBoxSize{450.0f, 90.0f};
constexpr Vec2 kCoinSize{72.0f, 72.0f};
constexpr float kCoinLeft = 12.0f;
constexpr float kMoneyTextLeft = 100.0f;
constexpr Vec2 kMoneyTextSize{340.0f, 90.0f};

constexpr Color kSwitchOff{0.62f, 0.65f, 0.72f, 1.0f};
constexpr Color kSwitchedOnTile{0.18f, 0.66f, 0.33f, 1.0f};
constexpr Color kOpenSettingsTile{0.16f, 0.19f, 0.3f, 1.0f};
// Opaque: the folded switches lie under it.
constexpr Color kSettingsTile{0.09f, 0.11f, 0.18f, 1.0f};

// An icon over a caption, in a tile of the given size.
void AddIconAndCaption(World& world, SceneObject& tile, std::string_view icon, Color iconColor,
                       const char* caption, Vec2 size) {
  AddIcon(world, "Icon", tile, At(kTop, {0.0f, -size.y * 0.38f}, Vec2(kCornerIcon)), icon,
          iconColor);
  AddLabel(world, "Caption", tile, At(kBottom, {0.0f, size.y * 0.2f}, {size.x, 34.0f}), caption,
           kCornerCaptionFont, iconColor);
}

// A setting's switch: a dark tile with the "off" icon; while on, a green tile with the "on"
// icon covers it (the toggle's checkmark).
platform::Toggle& AddSwitch(World& world, const char* name, SceneObject& parent,
                            std::string_view onIcon, std::string_view offIcon,
                            const char* caption) {
  platform::UiImage& tile =
      AddImage(world, name, parent, At(kTopLeft, kSettingsFolded, kSwitchSize), "button", kTile);
  SceneObject& object = tile.Owner();
  AddIconAndCaption(world, object, offIcon, kSwitchOff, caption, kSwitchSize);
  auto& toggle = object.AddComponent<platform::Toggle>(true);
  SceneObject& on = AddImage(world, "On", object, Stretched(), "button", kSwitchedOnTile).Owner();
  AddIconAndCaption(world, on, onIcon, Color::White(), caption, kSwitchSize);
  toggle.checkmark = on;
  return toggle;
}

SceneObject& AddMoneyBox(World& world, SceneObject& panelGame) {
  SceneObject& money =
      AddImage(world, "Money", panelGame, At(kTop, kMoneyPlace, kMoneyBoxSize), "panel", kTile)
          .Owner();
  AddIcon(world, "Coin", money, At(kLeft, {kCoinLeft + kCoinSize.x / 2, 0}, kCoinSize),
          "monetization_on", kGold);
  return money;
}

}  // namespace

Hud BuildHud(World& world) {
  SceneObject& canvas = world.CreateObject("HUD");
  platform::UiCanvas::AddTo(canvas);
  auto& ui = canvas.AddComponent<Main::UIManager>();

  // In-game panel. Children draw in order: the start screen lies under every control.
  SceneObject& panelGame = AddRect(world, "PanelGame", canvas, Stretched());
  auto& startButton =
      AddButton(world, "StartScreen", panelGame, Stretched(), "", kInvisible, "", 0.0f);
  // Low, over the runner, where the thumb is: the first gates ahead stay in view.
  SceneObject& startPill = AddImage(world, "Prompt", startButton.Owner(),
                                    At(kCentre, {0, -250}, {760, 150}), "panel", kShade)
                               .Owner();
  AddIcon(world, "Hand", startPill, At(kLeft, {80, 0}, Vec2(100.0f)), "touch_app");
  AddLabel(world, "Caption", startPill, At(kCentre, {50, 0}, {620, 150}), "TAP TO START", 68.0f);
  startPill.AddComponent<ScreenPulse>();

  AddImage(world, "LevelPill", panelGame, At(kTop, kLevelPlace, kLevelSize), "panel", kTile);
  ui.levelText =
      AddLabel(world, "LevelText", panelGame, At(kTop, kLevelPlace, kLevelSize), "Level", 60.0f);
  SceneObject& money = AddMoneyBox(world, panelGame);
  auto& moneyText = AddLabel(world, "MoneyText", money,
                             At(kLeft, {kMoneyTextLeft + kMoneyTextSize.x / 2, 0}, kMoneyTextSize),
                             "0", kMoneyFontSize);
  moneyText.align = platform::TextAlign::Left;
  ui.moneyText = moneyText;
  // The rules write the balance into their label at once; the one drawn counts up to it.
  auto& countingText = AddLabel(
      world, "MoneyCount", money,
      At(kLeft, {kMoneyTextLeft + kMoneyTextSize.x / 2, 0}, kMoneyTextSize), "0", kMoneyFontSize);
  countingText.align = platform::TextAlign::Left;
  moneyText.color.a = 0.0f;
  auto& counting = money.AddComponent<CountingNumber>();
  counting.source = moneyText;
  counting.shown = countingText;
  const WeaponHud weapon = BuildWeaponHud(world, panelGame);
  const RunScreen run = BuildRunScreen(world, panelGame);
  ui.circleProgressImage = weapon.circleProgressImage;
  SceneObject& upgradeButtons =
      AddRect(world, "UpgradeButtons", panelGame, At(kBottom, {0, 250}, {1000, 260}));
  platform::Button& restartButton =
      AddButton(world, "RestartButton", panelGame,
                At(kTopRight, {-kSettingsFolded.x, kSettingsFolded.y}, kCornerTileSize), "button",
                kTile, "", 0.0f);
  AddIconAndCaption(world, restartButton.Owner(), "replay", Color::White(), "RETRY",
                    kCornerTileSize);

  // The settings: the frame-rate panel and the three switches fold under the settings button.
  SceneObject& fpsPanel = AddImage(world, "FPSPanel", panelGame,
                                   At(kTopLeft, kFpsPanelFolded, kFpsPanelSize), "panel", kTile)
                              .Owner();
  auto& fpsDisplay = fpsPanel.AddComponent<Tools::FPSDisplay>();
  fpsDisplay.fpsText = AddLabel(world, "FPSText", fpsPanel, Stretched(), "", 32.0f);
  auto& soundToggle =
      AddSwitch(world, "SoundToggle", panelGame, "volume_up", "volume_off", "SOUND");
  auto& vibrationToggle =
      AddSwitch(world, "VibrationToggle", panelGame, "vibration", "mobile_off", "VIBRATE");
  auto& fpsToggle = AddSwitch(world, "FPSToggle", panelGame, "speed", "speed", "FPS");
  platform::UiImage& settingsTile =
      AddImage(world, kSettingsSwitchName, panelGame,
               At(kTopLeft, kSettingsFolded, kCornerTileSize), "button", kSettingsTile);
  SceneObject& settings = settingsTile.Owner();
  AddIcon(world, "Icon", settings, At(kCentre, {0, 0}, Vec2(78.0f)), "settings");
  auto& settingsToggle = settings.AddComponent<platform::Toggle>(false);
  // While open, the gear turns into a close mark.
  SceneObject& close =
      AddImage(world, "Open", settings, Stretched(), "button", kOpenSettingsTile).Owner();
  AddIcon(world, "Icon", close, At(kCentre, {0, 0}, Vec2(78.0f)), "close");
  settingsToggle.checkmark = close;

  // Success panel, shown by the run's end; the scene puts the bonus wheel in it.
  SceneObject& success = AddImage(world, "PanelSuccess", canvas, Stretched(), "", kShade).Owner();
  AddIcon(world, "Trophy", success, At(kCentre, {0, 745}, Vec2(170.0f)), "emoji_events", kGold);
  AddLabel(world, "Title", success, At(kCentre, {0, 590}, {1000, 130}), "LEVEL COMPLETED", 88.0f);
  // The level's earnings: a coin, then "+N" in the room beside it, which holds the longest
  // amount, "+2147483647", at this size (a digit is 0.6 of the font size wide).
  SceneObject& earnings =
      AddImage(world, "Earnings", success, At(kCentre, {0, 440}, {620, 130}), "panel", kTile)
          .Owner();
  AddIcon(world, "Coin", earnings, At(kLeft, {70, 0}, Vec2(96.0f)), "monetization_on", kGold);
  platform::TextLabel& earningsText = AddLabel(
      world, "EarningsText", earnings, At(kLeft, {130 + 240, 0}, {480, 130}), "+0", 66.0f, kGold);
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
          .run = run,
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
