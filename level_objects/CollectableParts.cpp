/*
 * Takes a stack of pieces apart, one per hit, and sends each removed piece to the finish gate of
 * the tunnel the runner is in. HitPart unhooks the front piece and starts a chain of tweens in
 * which each leg's completion starts the next: slide, FlyBelowGate, RiseIntoGate, Arrive.
 * Meanwhile a routine moves the remaining pieces forward into the slots recorded by OnStart. The
 * flight holds only a Ref to the piece, so it does not depend on the stack, which may be hidden by
 * then.
 */
#include "level_objects/CollectableParts.h"

#include "level_objects/WideTunnel.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

using platform::Ref;
using platform::SceneObject;

// The wide tunnel the runner is in now; null when it is in none. A knocked-off piece asks at
// every leg of its flight, so pieces still flying when the runner leaves give nothing.
WideTunnel* CurrentTunnel() {
  const auto* player = PlayerController::PlayerControllerSM::instance.Get();
  return player != nullptr ? player->wildTunnel.Get() : nullptr;
}

SceneObject* CurrentGate() {
  WideTunnel* tunnel = CurrentTunnel();
  return tunnel != nullptr ? tunnel->finishGate.Get() : nullptr;
}

// The XP goes to the tunnel that is current on arrival, which need not be the one in which the
// piece was hit.
void Arrive(Ref<SceneObject> piece) {
  SceneObject* object = piece.Get();
  if (object == nullptr) {
    return;
  }
  if (WideTunnel* tunnel = CurrentTunnel()) {
    tunnel->AddXp(1.0f);
  }
  object->SetActive(false);
}

void RiseIntoGate(Ref<SceneObject> piece) {
  SceneObject* object = piece.Get();
  if (object == nullptr) {
    return;
  }
  const SceneObject* gate = CurrentGate();
  if (gate == nullptr) {
    object->SetActive(false);
    return;
  }
  platform::TweenEngine::Of(object->GetWorld())
      .MoveAxis(
          *object, platform::Axis::Y, gate->transform.Position().y,
          {.speed = CollectableParts::kFlightSpeed, .onComplete = [piece] { Arrive(piece); }});
}

// The x is kept, since the slide has already brought the piece to the tunnel's axis. With a gate
// at y 2 this leg ends at y 1.5, and the last 0.5 units at speed 5 take 0.1 s.
void FlyBelowGate(Ref<SceneObject> piece) {
  SceneObject* object = piece.Get();
  if (object == nullptr) {
    return;
  }
  const SceneObject* gate = CurrentGate();
  if (gate == nullptr) {
    object->SetActive(false);
    return;
  }
  const platform::Vec3 target = gate->transform.Position();
  platform::TweenEngine::Of(object->GetWorld())
      .Move(*object,
            {object->transform.Position().x, target.y - CollectableParts::kGateDrop, target.z},
            {.speed = CollectableParts::kFlightSpeed,
             .onComplete = [piece] { RiseIntoGate(piece); }});
}

}  // namespace

void CollectableParts::OnStart() {
  position.clear();
  position.reserve(collectablePartList.size());
  for (const auto& entry : collectablePartList) {
    const SceneObject* piece = entry.Get();
    // A missing piece still gets an entry, so that slot numbers and list indexes stay aligned.
    position.push_back(piece != nullptr ? piece->transform.LocalPosition() : platform::Vec3(0.0f));
  }
}

void CollectableParts::HitPart() {
  const WideTunnel* tunnel = CurrentTunnel();
  if (tunnel == nullptr || collectablePartList.empty()) {
    return;
  }
  Ref<SceneObject> front = collectablePartList.front();
  // The entry goes even if its piece no longer exists; that hit then only closes up the stack.
  collectablePartList.erase(collectablePartList.begin());
  if (SceneObject* piece = front.Get()) {
    platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
    // The piece may still be closing up from an earlier hit, and that tween would pull against the
    // flight.
    tweens.KillTweensOf(*piece, platform::KillMode::Stop);
    piece->transform.SetParent(nullptr, true);
    tweens.Rotate(*piece, platform::kIdentityRotation, {.duration = kTurnSeconds});
    tweens.MoveAxis(*piece, platform::Axis::X, tunnel->Owner().transform.Position().x,
                    {.duration = kSlideSeconds, .onComplete = [front] { FlyBelowGate(front); }});
  }
  HitConnect();
  // The last piece has left the hierarchy by now, so hiding the stack does not hide it in flight.
  if (collectablePartList.empty()) {
    Owner().SetActive(false);
  }
}

void CollectableParts::HitConnect() {
  // An earlier run would go on with indexes from before the latest removal, so it is stopped and
  // the walk begins again at slot 0.
  if (cor) {
    StopRoutine(cor);
  }
  cor = StartRoutine(MoveBehaviourCollectablePiece());
}

platform::Routine CollectableParts::MoveBehaviourCollectablePiece() {
  for (std::size_t i = 0; i < collectablePartList.size(); ++i) {
    SceneObject* piece = collectablePartList[i].Get();
    // `position` never shrinks while the list does: after one hit the piece from slot 1 has index
    // 0 and moves to position[0]. A piece without a recorded slot stays where it is.
    if (piece != nullptr && i < position.size()) {
      platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
      tweens.MoveLocal(*piece, position[i], {.duration = kCloseSeconds});
      tweens.RotateLocal(*piece, platform::kIdentityRotation, {.duration = kCloseSeconds});
    }
    // Each move lasts 0.05 s and the next starts after 0.1 s, so the pieces close up one after
    // another.
    co_await platform::WaitSeconds{kCloseInterval};
  }
}

void CollectableParts::TakeShot(const ProjectileController& /*shot*/) {
  HitPart();
}

}  // namespace Korvane
