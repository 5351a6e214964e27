#pragma once

#include <string>
#include <vector>

#include "main/GameStates.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Geometry.h"

namespace Korvane::Main {

// The game's shared state: the phase with its analytics events, the money, the saved level
// number and settings, the designers' balancing tables and the remote flags. Registers as
// CORE.DATA. Properties are pairs: `Money()` reads, `Money(value)` writes. Preference and
// remote properties query their service on every read; nothing is cached.
class GameData : public platform::Component {
 public:
  // --- designer-set
  bool DynamicGameSpeed = false;
  // --- kept by the code
  int money = 0;
  int initMoney = 0;
  GameStates gameState = GameStates::PreGame;
  // --- designer-set balancing tables and scene references
  std::vector<float> weaponTargetXP;
  std::vector<float> tunnelCollactableCapacity;
  std::vector<int> tunnelCapacityBoost;
  // Sprite names, by weapon tier and by tunnel level.
  std::vector<std::string> weaponsIcon;
  std::vector<std::string> cirlceIcon;
  std::vector<platform::Color> finishGateColor;
  float finishBlockGiveMoneyAmaount = 0.0f;
  platform::Ref<platform::SceneObject> fakeEnv;
  platform::Ref<platform::SceneObject> progressBarParent;
  platform::Ref<platform::SceneObject> upgradeBtn;

  // Writing sends the phase's analytics event every time, with the level number LastLevel + 1
  // as it is at the write.
  GameStates GameState() const { return gameState; }
  void GameState(GameStates value);

  int LastLevel() const;
  void LastLevel(int value);

  // Writing also shows the value in the HUD's money text.
  int Money() const { return money; }
  void Money(int value);
  // Adds an amount of money, truncated toward zero; the balance stops at the ends of the int
  // range, and a NaN amount adds nothing.
  void AddMoney(double amount);
  int totalMoneyFromLevel() const;

  // The engine's time scale; writing sets the physics step to scale × 0.02 s as well. Any
  // scale from 0 (paused) up is kept as given; a negative, NaN or infinite one is refused with
  // a warning and the scale stays as it was.
  float GameSpeed() const;
  void GameSpeed(float value);

  bool TutorialFinished() const;
  void TutorialFinished(bool value);
  // Writing also sets the master volume.
  bool Sound() const;
  void Sound(bool value);
  // Writing also sets the haptics strength multiplier.
  bool Vibration() const;
  void Vibration(bool value);
  bool FPS() const;
  void FPS(bool value);

  bool StoreCensor() const;
  bool Debugger() const;
  // Throws std::invalid_argument when a piece between the '*' is not a decimal int.
  std::vector<int> RemoteListExample() const;
  std::string RemoteStringExample() const;
  bool RemoteBoolExample() const;

  void SetInitials();
  void SaveMoney();
  // Stores money + earnings × bonus (the product truncated toward zero), saturating; the
  // balance in memory is unchanged. A NaN product adds nothing.
  void SaveMoneyWithBonus(float bonus);
  // The debug time-scale control: the middle button resets it to 1, the scroll wheel steps it
  // by 0.25 within 0 … 5.
  void SetSpeedScroll();

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool ReadFlag(std::string_view key, bool fallback) const;
  void WriteFlag(std::string_view key, bool value);
  void ApplyStoreCensor();
};

}  // namespace Korvane::Main
