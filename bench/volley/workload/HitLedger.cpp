/*
 * Queues the overlaps reported by gates and settles them in its own physics step, while keeping
 * the run's totals. A launch raises the live count and a hit or an expiry lowers it, so spawned
 * equals hits plus expirations plus live.
 */
#include "bench/volley/workload/HitLedger.h"

#include <algorithm>

#include "bench/volley/workload/Gate.h"
#include "bench/volley/workload/Projectile.h"

namespace volley {

void HitLedger::Reserve(int overlaps) {
  pending_.reserve(static_cast<std::size_t>(std::max(overlaps, 0)));
}

void HitLedger::RecordOverlap(Gate& gate, Projectile& projectile) {
  pending_.push_back({gate, projectile, projectile.Flight()});
}

void HitLedger::Launched() {
  ++spawned_;
  ++live_;
  peakLive_ = std::max(peakLive_, live_);
}

void HitLedger::Expired() {
  ++expired_;
  --live_;
}

void HitLedger::OnPhysicsStep() {
  for (const Overlap& overlap : pending_) {
    Projectile* projectile = overlap.projectile.Get();
    Gate* gate = overlap.gate.Get();
    if (projectile == nullptr || gate == nullptr || !projectile->IsFlying() ||
        projectile->Flight() != overlap.flight) {
      continue;
    }
    // Returning the shot ends its flight, so a second queued overlap of it, from another gate,
    // fails the IsFlying test above.
    projectile->Land();
    ++hits_;
    --live_;
    gate->TakeHit();
  }
  pending_.clear();
}

}  // namespace volley
