/*
 * Builds the objects that play the game's sounds, vibrations, shakes and flashes, each a
 * FeedbackPlayer with its own list of effects. The players for named feedbacks become children of
 * the object that carries the FXManager, and each object takes its feedback's name. The click and
 * the GameSounds players hang elsewhere, so they add no names there. Nothing plays while this
 * runs; the click is the one player connected to an event here.
 */
#include "content/FeedbackRegistry.h"

#include <vector>

#include "content/GameSounds.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Content {

namespace {

using platform::CameraShakeEffect;
using platform::FeedbackEffect;
using platform::HapticEffect;
using platform::ScreenFlashEffect;
using platform::SoundEffect;

// Holds an entry only until its effects are moved into a player. The name points to a string
// literal, so the pointer stays valid.
struct NamedFeedback {
  const char* name;
  std::vector<FeedbackEffect> effects;
};

// The designers' effects of feel, one entry per name the game plays.
std::vector<NamedFeedback> Feedbacks() {
  // Each call makes a new list, which leaves the caller free to move the effects out. Settings an
  // entry leaves out, such as the volume of "level_win", keep the defaults of their effect type.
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
      // Mostly the weapon's shots; also a gate passed and a wide tunnel entered or left.
      {"Rigid",
       {SoundEffect{.sound = "shot", .volume = 0.5f},
        HapticEffect{.amplitude = 1.0f, .seconds = 0.03f}}},
      // A projectile meeting a gate, a tunnel, a ring part or a capsule.
      {"Soft",
       {SoundEffect{.sound = "hit", .volume = 0.6f},
        HapticEffect{.amplitude = 0.3f, .seconds = 0.02f}}},
      {"SoftVibration",
       {SoundEffect{.sound = "coin", .volume = 0.6f},
        HapticEffect{.amplitude = 0.5f, .seconds = 0.04f}}},
  };
}

// Outside the registry's object: the game's map holds exactly the names it plays.
void BuildClickSound(platform::World& world) {
  // Looked up before the object is created, so a world without a UI system gets neither the player
  // nor its object.
  auto* ui = world.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  auto& player = world.CreateObject("Click Sound")
                     .AddComponent<platform::FeedbackPlayer>(std::vector<FeedbackEffect>{
                         SoundEffect{.sound = "click", .volume = 0.7f},
                         HapticEffect{.amplitude = 0.2f, .seconds = 0.015f}});
  // The callback holds the player by reference, so it must not be called after the player is gone.
  ui->controlClicked.Listen(player, [&player] { player.Play(); });
}

// Gives the player a child object of its own under the parent and returns a Ref for a GameSounds
// field to keep.
platform::Ref<platform::FeedbackPlayer> AddPlayer(platform::SceneObject& parent, const char* name,
                                                  std::vector<FeedbackEffect> effects) {
  return parent.GetWorld()
      .CreateObject(name, &parent)
      .AddComponent<platform::FeedbackPlayer>(std::move(effects));
}

// Outside the registry's object too, for the same reason.
void BuildGameSounds(platform::World& world) {
  platform::SceneObject& root = world.CreateObject("Game Sounds");
  // GameSounds sits on the parent and its fields point to players on the children, so a new sound
  // needs both a field and a line here.
  auto& sounds = root.AddComponent<GameSounds>();
  sounds.gateHelps = AddPlayer(root, "Gate Helps", {SoundEffect{.sound = "gate", .volume = 0.6f}});
  sounds.gateHurts =
      AddPlayer(root, "Gate Hurts", {SoundEffect{.sound = "gate_bad", .volume = 0.6f}});
  sounds.speedUp = AddPlayer(root, "Speed Up", {SoundEffect{.sound = "whoosh"}});
  sounds.obstacleHit = AddPlayer(
      root, "Obstacle Hit",
      {SoundEffect{.sound = "obstacle"}, HapticEffect{.amplitude = 1.0f, .seconds = 0.15f}});
  sounds.capsuleBurst =
      AddPlayer(root, "Capsule Burst",
                {SoundEffect{.sound = "pop"}, HapticEffect{.amplitude = 0.6f, .seconds = 0.05f}});
  sounds.weaponTier = AddPlayer(
      root, "Weapon Tier",
      {SoundEffect{.sound = "level_up"}, HapticEffect{.amplitude = 0.8f, .seconds = 0.12f}});
  sounds.upgradeBought = AddPlayer(root, "Upgrade Bought", {SoundEffect{.sound = "upgrade"}});
  sounds.wheelTick = AddPlayer(root, "Wheel Tick", {SoundEffect{.sound = "tick", .volume = 0.5f}});
}

}  // namespace

Main::FXManager& BuildFeedbackRegistry(platform::World& world) {
  BuildClickSound(world);
  BuildGameSounds(world);
  platform::SceneObject& root = world.CreateObject("FX");
  // Added before the children exist, so there are no players beneath it yet at this point.
  auto& registry = root.AddComponent<Main::FXManager>();
  // Taken by non-const reference because the effects are moved out; the temporary list lives until
  // the loop ends.
  for (NamedFeedback& feedback : Feedbacks()) {
    world.CreateObject(feedback.name, &root)
        .AddComponent<platform::FeedbackPlayer>(std::move(feedback.effects));
  }
  return registry;
}

}  // namespace Korvane::Content
