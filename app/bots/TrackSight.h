#pragma once

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Math.h"

namespace Korvane::Gameplay::Gate {
class MultiplierGate;
}
namespace Korvane {
class SpeedModifier;
class CollectableController;
class WideTunnel;
}  // namespace Korvane

namespace app {

// What a player sees of the track ahead of the runner, read from the scene as a player reads
// the screen: where the pieces stand and how wide they look (their meshes' bounds), their kind,
// and the numbers shown on them (a gate's value, a capsule's hit points). From that it picks
// the lane worth being in.
class TrackSight {
 public:
  // How far ahead the pieces count, in units (about four seconds of running).
  static constexpr float kLookAhead = 12.0f;
  // The runner's half width and a little room, kept from an obstacle's edge.
  static constexpr float kObstacleRoom = 0.75f;
  // How far a pickup may be off the runner's middle and still be picked up.
  static constexpr float kPickupReach = 0.6f;
  // How far off a wide tunnel's axis the runner may run and still be taken in (its mouth
  // takes a runner within 2), with a little room.
  static constexpr float kTunnelReach = 1.5f;
  static constexpr float kLaneStep = 0.25f;

  struct Piece {
    float left = 0.0f;
    float right = 0.0f;
    float z = 0.0f;
    // What running through it is worth: positive helps, negative hurts.
    float worth = 0.0f;
  };

  explicit TrackSight(platform::World& world) : world_(world) {}

  // At the start of a run: the pieces of the level.
  void Gather();
  // The pieces now ahead of `runnerZ` (obstacles a little behind it too), as they stand; an
  // obstacle as wide as it has looked while in sight, since arms swing round and blades slide.
  std::vector<Piece> Ahead(float runnerZ);
  // The lane between the bounds that is worth most, from the runner's lane `x`; `bias` breaks
  // ties between lanes of equal worth.
  float BestLane(float x, float runnerZ, float lowest, float highest, float bias);
  // The column of capsules with the fewest hit points in its first rows, nearest `x` among
  // equals; none when the finish area has no capsule standing.
  std::optional<float> WeakestColumn(float x) const;
  // The nearest collectable part still on a tunnel wall ahead of `runnerZ`.
  std::optional<platform::Vec3> NextCollectable(float runnerZ) const;

 private:
  // A piece's left and right edges as it looks: the box around its meshes.
  static std::optional<std::pair<float, float>> Width(const platform::SceneObject& object);
  float GateWorth(const Korvane::Gameplay::Gate::MultiplierGate& gate) const;

  platform::World& world_;
  std::vector<platform::Ref<Korvane::Gameplay::Gate::MultiplierGate>> gates_;
  struct Watched {
    platform::Ref<platform::SceneObject> object;
    // Its left and right edges over the time it has been in sight.
    std::optional<std::pair<float, float>> seen;
  };

  std::vector<Watched> obstacles_;
  std::vector<platform::Ref<platform::SceneObject>> money_;
  std::vector<platform::Ref<Korvane::SpeedModifier>> zones_;
  std::vector<platform::Ref<Korvane::CollectableController>> collectables_;
  std::vector<platform::Ref<Korvane::WideTunnel>> tunnels_;
};

}  // namespace app
