/*
 * Assembles one benchmark run and steps it at a fixed frame time until the target count is
 * reached. Counters are gathered on demand from the ledger, the scene and the world's clock, so
 * reading them does not disturb the run.
 */
#include "bench/volley/workload/VolleyWorkload.h"

#include "bench/volley/workload/DecorField.h"
#include "bench/volley/workload/HitLedger.h"
#include "bench/volley/workload/VolleyRules.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenEngine.h"

namespace volley {

platform::World& VolleyWorkload::Equip(platform::World& world) {
  world.Time().fixedStep = kPhysicsStep;
  VolleyScene::AddPhysics(world);
  world.AddSystem<platform::TweenEngine>();
  world.AddSystem<platform::ObjectPool>(world);
  return world;
}

// Equip runs inside scene_'s initialiser because the scene needs the pool and tween engine already
// in the world. This relies on world_ being declared before scene_.
VolleyWorkload::VolleyWorkload(const VolleyConfig& config) : scene_(Equip(world_), config) {
  BuildDecorField(world_, config.decor);
}

void VolleyWorkload::RunFrame() {
  world_.RunFrame(kFrameTime);
  ++frames_;
}

void VolleyWorkload::RunToEnd() {
  while (frames_ < kFrames) {
    RunFrame();
  }
}

VolleyCounters VolleyWorkload::Counters() const {
  const HitLedger& ledger = scene_.Ledger();
  return {.steps = static_cast<long long>(world_.Time().physicsStepCount),
          .spawned = ledger.Spawned(),
          .hits = ledger.Hits(),
          .gatesHit = scene_.GatesHit(),
          .expired = ledger.Expirations(),
          .inFlight = ledger.Live(),
          .peakLive = ledger.PeakLive(),
          .poolGrown = scene_.ProjectilesMadeAfterSetup()};
}

}  // namespace volley
