#include "content/FeedbackRegistry.h"

#include <vector>

#include "platform/feedback/FeedbackPlayer.h"

namespace Korvane::Content {

namespace {

using platform::CameraShakeEffect;
using platform::FeedbackEffect;
using platform::HapticEffect;
using platform::ScreenFlashEffect;
using platform::SoundEffect;

struct NamedFeedback {
  const char* name;
  std::vector<FeedbackEffect> effects;
};

// The designers' effects of feel, one entry per name the game plays.
std::vector<NamedFeedback> Feedbacks() {
  return {
      {"OnStart",
       {SoundEffect{.sound = "level_start", .volume = 0.8f},
        HapticEffect{.amplitude = 0.4f, .seconds = 0.05f}}},
      {"OnWin",
       {SoundEffect{.sound = "level_win"},
        ScreenFlashEffect{.color = {1.0f, 0.95f, 0.6f, 0.5f}, .seconds = 0.3f},
        HapticEffect{.amplitude = 0.8f, .seconds = 0.2f}}},
      {"OnLose",
       {SoundEffect{.sound = "level_lose"},
        CameraShakeEffect{.shake = {.seconds = 0.4f, .positionOffset = {0.3f, 0.3f, 0.0f}}},
        HapticEffect{.amplitude = 1.0f, .seconds = 0.3f}}},
      {"Stop",
       {SoundEffect{.sound = "run_stop"},
        CameraShakeEffect{.shake = {.seconds = 0.25f, .rotationDegrees = {1.5f, 0.0f, 1.0f}}},
        HapticEffect{.amplitude = 0.7f, .seconds = 0.12f}}},
      {"Rigid", {HapticEffect{.amplitude = 1.0f, .seconds = 0.03f}}},
      {"Soft", {HapticEffect{.amplitude = 0.3f, .seconds = 0.02f}}},
      {"SoftVibration",
       {SoundEffect{.sound = "coin", .volume = 0.6f},
        HapticEffect{.amplitude = 0.5f, .seconds = 0.04f}}},
  };
}

}  // namespace

Main::FXManager& BuildFeedbackRegistry(platform::World& world) {
  platform::SceneObject& root = world.CreateObject("FX");
  auto& registry = root.AddComponent<Main::FXManager>();
  for (NamedFeedback& feedback : Feedbacks()) {
    world.CreateObject(feedback.name, &root)
        .AddComponent<platform::FeedbackPlayer>(std::move(feedback.effects));
  }
  return registry;
}

}  // namespace Korvane::Content
