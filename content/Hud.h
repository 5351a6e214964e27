#pragma once

#include "content/RunScreen.h"
#include "content/WeaponHud.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "main/UIManager.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace Korvane::Content {

// The screen of the game scene: the canvas with the UIManager, its elements and the controls
// the scene wires.
struct Hud {
  Main::UIManager& ui;
  platform::Toggle& settingsToggle;
  // Over the screen while the settings are open: a tap on it closes them.
  platform::Button& settingsShade;
  platform::Toggle& soundToggle;
  platform::Toggle& vibrationToggle;
  platform::Toggle& fpsToggle;
  platform::Button& startButton;
  platform::Button& restartButton;
  platform::SceneObject& fpsPanel;
  // The weapon progression: icons of the current and next weapon, the bar between them.
  WeaponHud weapon;
  // The progress bar, the gate pops and the on-screen tutorial.
  RunScreen run;
  // The shop's place on the pre-game screen.
  platform::SceneObject& upgradeButtons;
  // The success panel and its line with the level's earnings.
  platform::SceneObject& success;
  platform::TextLabel& earningsText;
};

Hud BuildHud(platform::World& world);

// The scene's wiring: the settings toggles to the GameData setters (the frame-rate toggle
// shows or hides its panel too), the settings button to ToggleSettings and the shade (a tap
// outside the open settings closes them, and reaches nothing under it), the start screen to
// StartGame (it goes away when the level starts), restart to ResetGame.
void WireHud(const Hud& hud, Main::GameData& data, Main::LevelManager& levels);

// The running game scene's settings switch (the program's Esc key works it); null elsewhere.
platform::Toggle* FindSettingsSwitch(const platform::World& world);

}  // namespace Korvane::Content
