#pragma once

#include <vector>

#include "bench/volley/workload/VolleyConfig.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class World;
}

namespace volley {

class Gate;
class HitLedger;

// The course of the workload, built from templates as the game builds its own: the ledger, the
// rows of gates, the runner with its weapons, and the pool of projectiles, filled and parked.
// The world must already have its tween engine and object pool; AddPhysics gives it physics.
class VolleyScene {
 public:
  // A physics world whose layers let gates detect projectiles and the runner, and nothing else.
  static void AddPhysics(platform::World& world);

  VolleyScene(platform::World& world, const VolleyConfig& config);

  const HitLedger& Ledger() const { return *ledger_; }
  int GatesHit() const;
  int ProjectilesMadeAfterSetup() const;

 private:
  void BuildGates();
  void BuildRunner();

  platform::World& world_;
  VolleyConfig config_;
  platform::TemplateRef gateTemplate_;
  platform::TemplateRef projectileTemplate_;
  HitLedger* ledger_ = nullptr;
  std::vector<platform::Ref<Gate>> gates_;
  int pooled_ = 0;
};

}  // namespace volley
