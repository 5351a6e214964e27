#include "content/Hud.h"

#include <string>

#include "content/Celebrations.h"
#include "content/CountingNumber.h"
#include "content/FoldingPanel.h"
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

// The corner tiles: the settings button, the restart button.
constexpr Vec2 kCornerTileSize{150.0f, 114.0f};
constexpr Vec2 kSettingsFolded{95.0f, -95.0f};
constexpr Vec2 kFpsPanelFolded{150.0f, -300.0f};
constexpr Vec2 kFpsPanelSize{240.0f, 110.0f};
constexpr float kCornerIcon = 54.0f;
constexpr float kCornerCaptionFont = 38.0f;

// The settings: the three switches as rows of one column on a card under the settings button.
// UIManager places the rows' pivots 115 units apart at x 160, 95 and 160 (the sound, vibration
// and frame-rate switches); each row's pivot sits so far along it that all three rows start at
// the same x.
constexpr float kRowLeft = 36.0f;
constexpr Vec2 kRowSize{470.0f, 104.0f};
constexpr float kSoundOpenX = 160.0f;
constexpr float kVibrationOpenX = 95.0f;
constexpr float kFpsOpenX = 160.0f;
constexpr float kRowIcon = 64.0f;
constexpr float kRowFont = 44.0f;
constexpr Vec2 kCardPlace{kRowLeft + kRowSize.x / 2, -335.0f};
constexpr Vec2 kCardSize{kRowSize.x + 28.0f, 400.0f};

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
  AddIcon(world, "Icon", tile, At(kTop, {0.0f, -size.y * 0.32f}, Vec2(kCornerIcon)), icon,
          iconColor);
  AddLabel(world, "Caption", tile, At(kBottom, {0.0f, size.y * 0.2f}, {size.x, 40.0f}), caption,
           kCornerCaptionFont, iconColor);
}

// A row's icon and caption, the icon at its left.
void AddRowFace(World& world, SceneObject& row, std::string_view icon, Color color,
                const char* caption) {
  AddIcon(world, "Icon", row, At(kLeft, {24 + kRowIcon / 2, 0}, Vec2(kRowIcon)), icon, color);
  auto& text =
      AddLabel(world, "Caption", row, At(kLeft, {kRowIcon + 48 + 170, 0}, {340, kRowSize.y}),
               caption, kRowFont, color);
  text.align = platform::TextAlign::Left;
}

// A setting's switch, a row of the settings card: a dark row with the "off" icon; while on, a
// green row with the "on" icon covers it (the toggle's checkmark).
platform::Toggle& AddSwitch(World& world, const char* name, SceneObject& parent, float openX,
                            std::string_view onIcon, std::string_view offIcon,
                            const char* caption) {
  platform::RectLayout layout = At(kTopLeft, kSettingsFolded, kRowSize);
  layout.pivot = {(openX - kRowLeft) / kRowSize.x, 0.5f};
  platform::UiImage& tile = AddImage(world, name, parent, layout, "button", kTile);
  SceneObject& object = tile.Owner();
  AddRowFace(world, object, offIcon, kSwitchOff, caption);
  auto& toggle = object.AddComponent<platform::Toggle>(true);
  SceneObject& on = AddImage(world, "On", object, Stretched(), "button", kSwitchedOnTile).Owner();
  AddRowFace(world, on, onIcon, Color::White(), caption);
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

  // While the settings are open, a tap anywhere but on them closes them: this shade over every
  // other control (and the start screen) takes it.
  platform::Button& settingsShade =
      AddButton(world, "SettingsShade", panelGame, Stretched(), "", kInvisible, "", 0.0f);
  settingsShade.Owner().SetActive(false);

  // The settings: the frame-rate readout, and the card of switches that unfolds from under the
  // settings button while it is open.
  SceneObject& fpsPanel = AddImage(world, "FPSPanel", panelGame,
                                   At(kTopLeft, kFpsPanelFolded, kFpsPanelSize), "panel", kTile)
                              .Owner();
  auto& fpsDisplay = fpsPanel.AddComponent<Tools::FPSDisplay>();
  fpsDisplay.fpsText = AddLabel(world, "FPSText", fpsPanel, Stretched(), "", 40.0f);
  // It unfolds from the settings button: a square whose top left corner is the screen's and
  // whose middle, the pivot it scales about, is the button's.
  SceneObject& settingsPanel =
      AddRect(world, "SettingsPanel", panelGame,
              At(kTopLeft, kSettingsFolded, {2.0f * kSettingsFolded.x, -2.0f * kSettingsFolded.y}));
  AddImage(world, "Card", settingsPanel, At(kTopLeft, kCardPlace, kCardSize), "panel", kCard);
  auto& soundToggle = AddSwitch(world, "SoundToggle", settingsPanel, kSoundOpenX, "volume_up",
                                "volume_off", "SOUND");
  auto& vibrationToggle = AddSwitch(world, "VibrationToggle", settingsPanel, kVibrationOpenX,
                                    "vibration", "mobile_off", "VIBRATION");
  auto& fpsToggle =
      AddSwitch(world, "FPSToggle", settingsPanel, kFpsOpenX, "speed", "speed", "FPS");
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
  auto& folding = settings.AddComponent<FoldingPanel>();
  folding.opener = settingsToggle;
  folding.panel = settingsPanel;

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
  BuildCelebrations(world, canvas, *money.FindChild("Coin"), *earnings.FindChild("Coin"));

  ui.fpsPanel = fpsPanel;
  ui.panelGame = panelGame;
  ui.sucsessGame = success;
  ui.soundToggle = soundToggle;
  ui.vibrationToggle = vibrationToggle;
  ui.fpsToggle = fpsToggle;
  return {.ui = ui,
          .settingsToggle = settingsToggle,
          .settingsShade = settingsShade,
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
  SceneObject& shade = hud.settingsShade.Owner();
  hud.settingsToggle.onChanged.Listen(ui, [&ui, &shade](bool open) {
    ui.ToggleSettings(open);
    shade.SetActive(open);
  });
  platform::Toggle& settings = hud.settingsToggle;
  hud.settingsShade.onClick.Listen(settings, [&settings] { settings.SetIsOn(false); });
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
