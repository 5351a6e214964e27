#pragma once

#include "content/CoinFlights.h"
#include "content/FinishCelebration.h"
#include "content/HitAnswer.h"
#include "content/MusicLoop.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// The moments that reward and the ones that hurt, over the whole screen: the red edges of an
// obstacle hit with its hit-stop and sound, the coins that fly from burst capsules to the
// money, the finish's confetti and cheer, and the music loop. Built over every other screen
// element of `canvas`; the coins fly to `moneyCoin` while the HUD shows, else to
// `earningsCoin`.
struct Celebrations {
  HitAnswer& hit;
  CoinFlights& coins;
  FinishCelebration& finish;
  MusicLoop& music;
};

Celebrations BuildCelebrations(platform::World& world, platform::SceneObject& canvas,
                               platform::SceneObject& moneyCoin,
                               platform::SceneObject& earningsCoin);

}  // namespace Korvane::Content
