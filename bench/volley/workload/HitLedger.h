#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace volley {

class Gate;
class Projectile;

// The score of the run, and the overlaps a physics step found, which count at the start of the
// next step: a hit goes back to the pool before anything moves, and the overlaps of the last
// step never count (those projectiles are still in flight at the end).
//
// The physics loop visits components in the order they started, so the ledger is created
// before the runner, the weapons and the projectiles: its step comes first.
class HitLedger : public platform::Component {
 public:
  // Room for this many overlaps per step, so that counting them never allocates.
  void Reserve(int overlaps);
  // From a gate's trigger moments. A projectile counts once per flight, however many gates it
  // touched.
  void RecordOverlap(Gate& gate, Projectile& projectile);
  void Launched();
  void Expired();

  int Spawned() const { return spawned_; }
  int Hits() const { return hits_; }
  int Expirations() const { return expired_; }
  int Live() const { return live_; }
  int PeakLive() const { return peakLive_; }

  void OnPhysicsStep() override;

 private:
  struct Overlap {
    platform::Ref<Gate> gate;
    platform::Ref<Projectile> projectile;
    std::uint32_t flight = 0;
  };

  std::vector<Overlap> pending_;
  int spawned_ = 0;
  int hits_ = 0;
  int expired_ = 0;
  int live_ = 0;
  int peakLive_ = 0;
};

}  // namespace volley
