#include "app/bots/TrackSight.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "level_objects/CollectableController.h"
#include "level_objects/Money.h"
#include "level_objects/MultiplierGate.h"
#include "level_objects/SpeedModifier.h"
#include "level_objects/WideTunnel.h"
#include "platform/render/Renderer.h"

namespace app {

namespace {

using Korvane::Gameplay::Gate::MultiplierGate;
using Korvane::Gameplay::Gate::PowerType;

constexpr float kObstacleWorth = -20.0f;
// Money is worth a fifth of a unit of gate value per coin of it.
constexpr float kMoneyWorth = 0.2f;
constexpr float kZoneWorth = 0.5f;
// Inside a wide tunnel the shots earn weapon power, worth more than anything beside its mouth.
constexpr float kTunnelWorth = 12.0f;
// A fire-rate gate's value takes a fortieth of a second off the time between shots, a range
// gate's adds a hundredth of a second to a shot's flight: a rate point is worth more.
constexpr float kRateWorth = 0.25f;
constexpr float kRangeWorth = 0.1f;
// Going through a gate that hurts costs more than its number says: shots would have raised it.
constexpr float kHurtWorth = -3.0f;
// A weapon gate pays for the shots it catches on the way, so its lane is worth being in.
constexpr float kWeaponGateWorth = 3.0f;
// The frame of a gate is wider than the way through it.
constexpr float kGateFrameInset = 0.3f;
// What changing lanes costs per unit, so that the runner stays put between equal lanes.
constexpr float kMoveCost = 0.15f;
constexpr float kBiasCost = 0.02f;
// Nearer pieces count more: fully within this distance, then falling off.
constexpr float kNear = 3.0f;
// A piece this little ahead of the runner's middle is beside its body.
constexpr float kAlongside = 1.0f;
constexpr int kColumnRows = 3;
// Capsules whose x lies within this of each other stand in one column.
constexpr float kColumnWidth = 0.1f;

float Nearness(float ahead) {
  return ahead < kNear ? 1.0f : kNear / ahead;
}

bool UnderCapsule(const platform::SceneObject& object) {
  return object.FindComponentInAncestors<Korvane::FinishCapsule>() != nullptr;
}

}  // namespace

void TrackSight::Gather() {
  gates_.clear();
  obstacles_.clear();
  money_.clear();
  zones_.clear();
  collectables_.clear();
  tunnels_.clear();
  for (MultiplierGate* gate :
       world_.FindComponentsInScene<MultiplierGate>(platform::Search::IncludeInactive)) {
    gates_.emplace_back(gate);
  }
  for (platform::SceneObject* object : world_.FindObjectsWithTag("Obstacle")) {
    obstacles_.push_back({.object = object, .seen = std::nullopt});
  }
  for (platform::SceneObject* object : world_.FindObjectsWithTag("Money")) {
    if (!UnderCapsule(*object)) {
      money_.emplace_back(object);
    }
  }
  for (Korvane::SpeedModifier* zone : world_.FindComponentsInScene<Korvane::SpeedModifier>()) {
    zones_.emplace_back(zone);
  }
  for (Korvane::CollectableController* group :
       world_.FindComponentsInScene<Korvane::CollectableController>(
           platform::Search::IncludeInactive)) {
    collectables_.emplace_back(group);
  }
  for (Korvane::WideTunnel* tunnel : world_.FindComponentsInScene<Korvane::WideTunnel>()) {
    tunnels_.emplace_back(tunnel);
  }
}

std::optional<std::pair<float, float>> TrackSight::Width(const platform::SceneObject& object) {
  std::optional<platform::Bounds> box;
  for (const platform::Renderer* renderer :
       object.FindComponentsInDescendants<platform::Renderer>()) {
    const platform::Bounds bounds = renderer->WorldBounds();
    if (box) {
      box->Encapsulate(bounds);
    } else {
      box = bounds;
    }
  }
  if (!box) {
    return std::nullopt;
  }
  return std::pair{box->Min().x, box->Max().x};
}

float TrackSight::GateWorth(const MultiplierGate& gate) const {
  switch (gate.Data.Type) {
    case PowerType::WEAPONGATE:
      return kWeaponGateWorth;
    case PowerType::FIRERATE:
    case PowerType::RANGE: {
      const float rate = gate.Data.Type == PowerType::FIRERATE ? kRateWorth : kRangeWorth;
      return gate.value * rate + (gate.value < 0.0f ? kHurtWorth : 0.0f);
    }
  }
  return 0.0f;
}

std::vector<TrackSight::Piece> TrackSight::Ahead(float runnerZ) {
  std::vector<Piece> pieces;
  const auto inSight = [runnerZ](float z, float behind) {
    return z > runnerZ - behind && z < runnerZ + kLookAhead;
  };
  for (const auto& held : gates_) {
    const MultiplierGate* gate = held.Get();
    if (gate == nullptr || gate->slideDownTween || !gate->Owner().IsActiveInHierarchy()) {
      continue;
    }
    // The runner takes a gate its body touches: one that hurts is kept off as an obstacle is,
    // until the runner's back is past it; one that helps is aimed at inside its frame.
    const float worth = GateWorth(*gate);
    const bool hurts = worth < 0.0f;
    const platform::Vec3 at = gate->Owner().transform.Position();
    const auto width = Width(gate->Owner());
    if (!inSight(at.z, hurts ? kObstacleRoom + 1.0f : 0.0f) || !width) {
      continue;
    }
    const float edge = hurts ? -kObstacleRoom : kGateFrameInset;
    pieces.push_back({.left = width->first + edge,
                      .right = width->second - edge,
                      .z = std::max(at.z, runnerZ),
                      .worth = worth});
  }
  for (Watched& watched : obstacles_) {
    const platform::SceneObject* obstacle = watched.object.Get();
    if (obstacle == nullptr || !obstacle->IsActiveInHierarchy()) {
      continue;
    }
    const platform::Vec3 at = obstacle->transform.Position();
    if (!inSight(at.z, kObstacleRoom + 1.0f)) {
      continue;
    }
    const std::pair<float, float> now =
        Width(*obstacle).value_or(std::pair{at.x - 0.5f, at.x + 0.5f});
    watched.seen = watched.seen ? std::pair{std::min(watched.seen->first, now.first),
                                            std::max(watched.seen->second, now.second)}
                                : now;
    const std::pair<float, float> edges = *watched.seen;
    pieces.push_back({.left = edges.first - kObstacleRoom,
                      .right = edges.second + kObstacleRoom,
                      .z = std::max(at.z, runnerZ),
                      .worth = kObstacleWorth});
  }
  for (const auto& held : money_) {
    const platform::SceneObject* coin = held.Get();
    if (coin == nullptr || !coin->IsActiveInHierarchy()) {
      continue;
    }
    const platform::Vec3 at = coin->transform.Position();
    const auto* money = coin->FindComponent<Korvane::Money>();
    if (!inSight(at.z, 0.0f) || money == nullptr) {
      continue;
    }
    pieces.push_back({.left = at.x - kPickupReach,
                      .right = at.x + kPickupReach,
                      .z = at.z,
                      .worth = money->moneyCount * kMoneyWorth});
  }
  for (const auto& held : zones_) {
    const Korvane::SpeedModifier* zone = held.Get();
    if (zone == nullptr || !zone->Owner().IsActiveInHierarchy()) {
      continue;
    }
    const platform::Vec3 at = zone->Owner().transform.Position();
    const auto width = Width(zone->Owner());
    if (!inSight(at.z, 0.0f) || !width) {
      continue;
    }
    pieces.push_back({.left = width->first,
                      .right = width->second,
                      .z = at.z,
                      .worth = zone->Data.Multiplier > 1.0f ? kZoneWorth : -kZoneWorth});
  }
  for (const auto& held : tunnels_) {
    const Korvane::WideTunnel* tunnel = held.Get();
    if (tunnel == nullptr || !tunnel->Owner().IsActiveInHierarchy()) {
      continue;
    }
    const platform::Vec3 at = tunnel->Owner().transform.Position();
    if (!inSight(at.z, 0.0f)) {
      continue;
    }
    pieces.push_back({.left = at.x - kTunnelReach,
                      .right = at.x + kTunnelReach,
                      .z = at.z,
                      .worth = kTunnelWorth});
  }
  return pieces;
}

float TrackSight::BestLane(float x, float runnerZ, float lowest, float highest, float bias) {
  const std::vector<Piece> pieces = Ahead(runnerZ);
  const auto worth = [&](float lane) {
    float total = -kMoveCost * std::abs(lane - x) - kBiasCost * std::abs(lane - bias);
    const float from = std::min(lane, x);
    const float to = std::max(lane, x);
    for (const Piece& piece : pieces) {
      const float ahead = piece.z - runnerZ;
      // What hurts is sure to be met once it is alongside, whatever it costs further off.
      const float hurt = ahead < kAlongside ? std::min(piece.worth, kObstacleWorth) : piece.worth;
      if (lane >= piece.left && lane <= piece.right) {
        total += piece.worth < 0.0f ? hurt * Nearness(ahead) : piece.worth * Nearness(ahead);
      } else if (piece.worth < 0.0f && ahead < kNear && piece.left < to && piece.right > from &&
                 (x < piece.left || x > piece.right)) {
        // The way over to that lane runs through it (from inside it, the way out is the only
        // way).
        total += hurt;
      }
    }
    return total;
  };
  float best = std::clamp(x, lowest, highest);
  float bestWorth = worth(best);
  for (float lane = lowest; lane <= highest + 1e-4f; lane += kLaneStep) {
    const float candidate = std::min(lane, highest);
    if (const float value = worth(candidate); value > bestWorth) {
      best = candidate;
      bestWorth = value;
    }
  }
  return best;
}

std::optional<float> TrackSight::WeakestColumn(float x) const {
  // Column: the hit points of each row's capsule in it, first rows first.
  std::map<long, std::map<int, float>> columns;
  for (const Korvane::FinishCapsule* capsule :
       world_.FindComponentsInScene<Korvane::FinishCapsule>()) {
    const auto* row = capsule->Owner().FindComponentInAncestors<Korvane::FinishSlot>();
    if (capsule->IsExploded() || row == nullptr) {
      continue;
    }
    const long column = std::lround(capsule->Owner().transform.Position().x / kColumnWidth);
    columns[column][row->slotId] += capsule->currentHp;
  }
  std::optional<float> weakest;
  float weakestHp = 0.0f;
  for (const auto& [column, rows] : columns) {
    float hp = 0.0f;
    int counted = 0;
    for (auto it = rows.begin(); it != rows.end() && counted < kColumnRows; ++it, ++counted) {
      hp += it->second;
    }
    const float at = static_cast<float>(column) * kColumnWidth;
    if (!weakest || hp < weakestHp ||
        (hp == weakestHp && std::abs(at - x) < std::abs(*weakest - x))) {
      weakest = at;
      weakestHp = hp;
    }
  }
  return weakest;
}

std::optional<platform::Vec3> TrackSight::NextCollectable(float runnerZ) const {
  std::optional<platform::Vec3> next;
  for (const auto& held : collectables_) {
    const Korvane::CollectableController* group = held.Get();
    if (group == nullptr || !group->Owner().IsActiveInHierarchy()) {
      continue;
    }
    for (const auto& part : group->collectables) {
      const platform::SceneObject* object = part.Get();
      if (object == nullptr || !object->IsActiveInHierarchy()) {
        continue;
      }
      const platform::Vec3 at = object->transform.Position();
      if (at.z > runnerZ - 0.5f && (!next || at.z < next->z)) {
        next = at;
      }
    }
  }
  return next;
}

}  // namespace app
