#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "main/UIManager.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Main::testing {

// The managers of the game scene in their creation order, with the level and money texts and a
// feedback registry whose players each make one haptic pulse of their own strength, so a test
// can count which feedback played.
struct GameScene {
  static constexpr float kOnStart = 0.25f;
  static constexpr float kOnWin = 0.5f;
  static constexpr float kOnLose = 0.75f;

  platform::testing::TestWorld world;
  UIManager* ui = nullptr;
  GameData* data = nullptr;
  FXManager* fx = nullptr;
  LevelManager* manager = nullptr;

  // `configure` sets the level manager's designer fields before the creation steps run;
  // `feedbacks` lists the registry's players.
  void Build(const std::function<void(LevelManager&)>& configure = {},
             std::vector<std::string> feedbacks = {"OnStart", "OnWin", "OnLose"}) {
    platform::World::BuildScope scope(world);
    platform::SceneObject& fxRoot = world.CreateObject("FX");
    fx = &fxRoot.AddComponent<FXManager>();
    for (const std::string& name : feedbacks) {
      const float strength = name == "OnStart" ? kOnStart : name == "OnWin" ? kOnWin : kOnLose;
      world.CreateObject(name, &fxRoot)
          .AddComponent<platform::FeedbackPlayer>(
              std::vector<platform::FeedbackEffect>{platform::HapticEffect{.amplitude = strength}});
    }
    platform::SceneObject& hud = world.CreateObject("HUD");
    ui = &hud.AddComponent<UIManager>();
    ui->levelText = world.CreateObject("Level", &hud).AddComponent<platform::TextLabel>();
    ui->moneyText = world.CreateObject("Money", &hud).AddComponent<platform::TextLabel>();
    data = &world.CreateObject("Data").AddComponent<GameData>();
    manager = &world.CreateObject("Levels").AddComponent<LevelManager>();
    if (configure) {
      configure(*manager);
    }
  }

  int Played(float strength) {
    int count = 0;
    for (const auto& pulse : world.Haptic().Pulses()) {
      count += pulse.amplitude == strength ? 1 : 0;
    }
    return count;
  }
  const std::string& LevelText() const { return ui->levelText->text; }
};

}  // namespace Korvane::Main::testing
