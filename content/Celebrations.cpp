/*
 * Builds the objects behind the celebration effects and wires them to their components. One
 * full-canvas layer carries HitAnswer, CoinFlights and FinishCelebration, and each builder fills
 * its component's list with images made under that layer. The sound players hang under a separate
 * object, which also carries MusicLoop. The returned struct holds references, so it is usable only
 * while those components live.
 */
#include "content/Celebrations.h"

#include <array>
#include <string>

#include "content/ScreenParts.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/UiCanvas.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::World;
using namespace ScreenParts;

constexpr float kEdge = 70.0f;
constexpr int kConfetti = 48;
constexpr Vec2 kConfettiPiece{26.0f, 40.0f};
// Handed out in turn by index: of 48 pieces the first three colours get 10 each and the last two
// get 9.
constexpr std::array<Color, 5> kConfettiColours{{{0.98f, 0.3f, 0.35f, 1.0f},
                                                 {1.0f, 0.8f, 0.18f, 1.0f},
                                                 {0.3f, 0.75f, 1.0f, 1.0f},
                                                 {0.35f, 0.9f, 0.45f, 1.0f},
                                                 {0.8f, 0.45f, 1.0f, 1.0f}}};
// At CoinFlights' default of 3 coins per burst this covers six bursts in the air at once; a
// seventh takes over the coins of the oldest.
constexpr int kFlyingCoins = 18;
constexpr float kFlyingCoin = 64.0f;
constexpr float kMusicVolume = 0.35f;

// Both anchors sit in the parent's bottom left corner, so an anchored position counts from there.
// CoinFlights relies on this when it places coins by screen pixels.
platform::RectLayout FromBottomLeft(Vec2 size) {
  return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .sizeDelta = size};
}

platform::FeedbackPlayer& AddSound(World& world, SceneObject& parent, const char* name,
                                   const char* sound, float volume) {
  return world.CreateObject(name, &parent)
      .AddComponent<platform::FeedbackPlayer>(std::vector<platform::FeedbackEffect>{
          platform::SoundEffect{.sound = sound, .volume = volume}});
}

HitAnswer& BuildHit(World& world, SceneObject& layer, SceneObject& sounds) {
  auto& hit = layer.AddComponent<HitAnswer>();
  // Each strip stretches along one side, where its sizeDelta is 0, and is `kEdge` thick across it.
  // The pivot lies on the screen's border, so the thickness extends inward.
  const platform::RectLayout edges[] = {
      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0, kEdge}},
      {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0.0f}, .sizeDelta = {0, kEdge}},
      {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0.0f, 0.5f}, .sizeDelta = {kEdge, 0}},
      {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1.0f, 0.5f}, .sizeDelta = {kEdge, 0}},
  };
  for (const platform::RectLayout& edge : edges) {
    platform::UiImage& image = AddImage(world, "HitEdge", layer, edge, "", kInvisible);
    // The strips lie over the rest of the canvas even while invisible, so they must not catch
    // touches meant for the buttons below.
    image.raycastTarget = false;
    hit.edges.emplace_back(image);
  }
  hit.sound = AddSound(world, sounds, "Impact", "impact", 1.0f);
  return hit;
}

FinishCelebration& BuildConfetti(World& world, SceneObject& layer, SceneObject& sounds) {
  auto& finish = layer.AddComponent<FinishCelebration>();
  for (int i = 0; i < kConfetti; ++i) {
    platform::UiImage& piece =
        AddImage(world, "Confetti", layer, FromBottomLeft(kConfettiPiece), "",
                 kConfettiColours[static_cast<std::size_t>(i) % kConfettiColours.size()]);
    piece.raycastTarget = false;
    finish.pieces.emplace_back(piece);
  }
  finish.cheer = AddSound(world, sounds, "Cheer", "cheer", 0.9f);
  return finish;
}

CoinFlights& BuildCoins(World& world, SceneObject& canvas, SceneObject& layer,
                        SceneObject& moneyCoin, SceneObject& earningsCoin) {
  auto& coins = layer.AddComponent<CoinFlights>();
  // `canvas` must carry a UiCanvas, as the result is dereferenced at once. Its scale factor
  // converts between pixels and canvas units for the coins.
  coins.canvas = *canvas.FindComponent<platform::UiCanvas>();
  for (int i = 0; i < kFlyingCoins; ++i) {
    platform::UiImage& coin = AddIcon(world, "FlyingCoin", layer, FromBottomLeft(Vec2(kFlyingCoin)),
                                      "monetization_on", kGold);
    coin.raycastTarget = false;
    coins.coins.emplace_back(coin);
  }
  // The order is the priority: CoinFlights flies to the first target that is active, so the
  // earnings coin serves only while the money coin is hidden.
  coins.targets = {moneyCoin, earningsCoin};
  return coins;
}

}  // namespace

Celebrations BuildCelebrations(World& world, SceneObject& canvas, SceneObject& moneyCoin,
                               SceneObject& earningsCoin) {
  // Made without the canvas as its parent, so hiding the canvas does not switch the sounds off.
  SceneObject& sounds = world.CreateObject("Moment Sounds");
  // Stretched over the canvas so that the bottom left anchors of coins and confetti mean the
  // screen's corner.
  SceneObject& layer = AddRect(world, "Moments", canvas, Stretched());
  HitAnswer& hit = BuildHit(world, layer, sounds);
  CoinFlights& coins = BuildCoins(world, canvas, layer, moneyCoin, earningsCoin);
  FinishCelebration& finish = BuildConfetti(world, layer, sounds);
  auto& music = sounds.AddComponent<MusicLoop>();
  music.music = AddSound(world, sounds, "Music", "music", kMusicVolume);
  return {.hit = hit, .coins = coins, .finish = finish, .music = music};
}

}  // namespace Korvane::Content
