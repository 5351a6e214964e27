/*
 * Shows tunnel pieces one hit at a time and keeps a box collider fitted to what is visible. A shot
 * arrives through TakeShot, which passes it to HitContanct. `totalNumber` is the shared state:
 * pieces with an index below it count as shown. OnStart and HitContanct both end by refitting the
 * collider, since each may change which meshes are visible.
 */
#include "level_objects/NarrowTunnel.h"

#include <algorithm>
#include <climits>

#include "foundation/TransformPlus.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {

namespace {

// The collider's width, and how far it reaches past the visible meshes in depth.
constexpr float kColliderWidth = 1.0f;
constexpr float kColliderExtraDepth = 3.0f;

}  // namespace

// Caps the size at INT_MAX so that it compares with the int `totalNumber` without a narrowing
// surprise.
int NarrowTunnel::PieceCount() const {
  return static_cast<int>(std::min<std::size_t>(tunnelPiece.size(), INT_MAX));
}

void NarrowTunnel::OnStart() {
  const int pieces = PieceCount();
  if (totalNumber < 0 || totalNumber > pieces) {
    GetWorld().Log().Warning("Narrow tunnel '{}' starts with {} of its {} pieces shown",
                             Owner().name, totalNumber, pieces);
  }
  // Only the loop's start is clamped; `totalNumber` itself keeps its designed value until the
  // first hit.
  const int shown = std::clamp(totalNumber, 0, pieces);
  for (int i = shown; i < pieces; ++i) {
    if (platform::SceneObject* piece = tunnelPiece[static_cast<std::size_t>(i)].Get()) {
      piece->SetActive(false);
    }
  }
  AdjustProjectileCollider();
}

void NarrowTunnel::HitContanct() {
  const int pieces = PieceCount();
  // Compared before adding, so a huge designed count cannot overflow.
  totalNumber = totalNumber >= pieces ? pieces : std::max(totalNumber + 1, 0);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  // Runs over every shown piece, not just the new one, so a hit also sends the earlier pieces to
  // kPiecePlace again.
  for (int i = 0; i < totalNumber; ++i) {
    platform::SceneObject* piece = tunnelPiece[static_cast<std::size_t>(i)].Get();
    if (piece == nullptr) {
      GetWorld().Log().Warning("Narrow tunnel '{}' has no piece {}", Owner().name, i);
      continue;
    }
    piece->SetActive(true);
    tweens.MoveLocal(*piece, kPiecePlace, {.duration = kSlideSeconds});
  }
  AdjustProjectileCollider();
}

void NarrowTunnel::AdjustProjectileCollider() {
  platform::BoxCollider* collider = myCollider.Get();
  if (collider == nullptr) {
    GetWorld().Log().Warning("Narrow tunnel '{}' has no collider to fit", Owner().name);
    return;
  }
  const platform::Bounds visible =
      Extentions::TransformPlus::GetBounds<platform::MeshRenderer>(Owner());
  collider->SetCenter(Owner().transform.PointToLocal(visible.center));
  collider->SetSize({kColliderWidth, visible.size.y, visible.size.z + kColliderExtraDepth});
}

void NarrowTunnel::TakeShot(const ProjectileController& /*shot*/) {
  HitContanct();
}

}  // namespace Korvane
