#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Korvane::PlayerController {

// Keeps the level pieces the runner has passed from coming between the following camera and
// the runner: a piece of the level (a child of the controller's `levelParent`, or anything at
// the scene's root, where parts detached from a piece end up) that lies wholly behind the
// runner's front, reaches over the road the runner can steer across and stands higher than the
// road's kerbs is not drawn. That is the gate beside the
// one taken, the posts of a gate run through, an obstacle, a finish banner, a wide tunnel once
// left. Only drawing stops: its colliders, tweens and routines go on, and a piece the runner is
// pushed back behind (an obstacle's knock-back) shows again. The wide tunnel the runner circles
// in is never hidden.
//
// Put it on the runner, beside its PlayerControllerSM. It acts in the late step, after the runner
// has moved for the frame and before the cameras are placed. No allocation in a steady frame
// once every piece has been seen, and no box measured for a piece ahead of the runner.
class PassedPieceHider : public platform::Component {
 public:
  // Pieces no higher than this (the road, its kerbs and markings, flat zones) never hide the
  // runner.
  static constexpr float kGroundClearance = 0.3f;
  // How far the runner reaches past the swipe bounds and ahead of its position: half its width
  // and depth.
  static constexpr float kRunnerReach = 0.5f;
  // A piece that starts this far behind the runner is not looked at again: no knock-back brings
  // the runner back to it, and the longest piece, a grown wide tunnel (about 18), is shorter.
  static constexpr float kSettledBehind = 25.0f;

  void OnLateFrame() override;

 private:
  struct Piece {
    platform::Ref<platform::SceneObject> object;
    const platform::SceneObject* address;  // only to forget it once the object is gone
    bool hidden = false;
  };
  // A drawn part this hider switched off, to switch back on with its piece.
  struct SwitchedOff {
    const platform::SceneObject* piece;
    platform::Ref<platform::Component> part;
  };

  void Track(platform::SceneObject& object);
  void Forget(const platform::SceneObject* piece);
  void Hide(Piece& piece);
  void Show(Piece& piece);
  // In the first frame: room for every drawn part of the scene in the switched-off list, and
  // for twice the pieces seen in the others, so the parts that come to stand at the root in play
  // (a knocked-off plank) are tracked and pieces hidden without allocating.
  void MakeRoom();

  std::vector<Piece> pieces_;
  // The addresses of the tracked pieces, sorted.
  std::vector<const platform::SceneObject*> known_;
  // The parts of one piece lie together, in the order switched off.
  std::vector<SwitchedOff> switchedOff_;
  bool roomMade_ = false;
};

}  // namespace Korvane::PlayerController
