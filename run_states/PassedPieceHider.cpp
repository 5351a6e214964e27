/*
 * Reconciles a list of tracked pieces with the scene in each late frame, then decides piece by
 * piece whether it is drawn. OnLateFrame first drops destroyed pieces, then adds new ones through
 * Track, and last compares positions and boxes with the runner to call Hide or Show. Hide records
 * the components it disables and Show enables just those again, so a part that was already off
 * stays off. A piece's address is the key shared by the three lists, which therefore have to
 * change together.
 */
#include "run_states/PassedPieceHider.h"

#include <algorithm>

#include "foundation/TransformPlus.h"
#include "level_objects/WideTunnel.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/UiCanvas.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::PlayerController {

namespace {
// What the program draws of a piece: meshes and trails, world texts and canvases, shadows.
bool IsDrawnPart(platform::Component& component) {
  if (dynamic_cast<platform::Renderer*>(&component) != nullptr ||
      dynamic_cast<platform::WorldText*>(&component) != nullptr ||
      dynamic_cast<platform::BlobShadow*>(&component) != nullptr) {
    return true;
  }
  // A canvas counts only in world space; one in another space keeps drawing even when it belongs
  // to a tracked piece.
  const auto* canvas = dynamic_cast<platform::UiCanvas*>(&component);
  return canvas != nullptr && canvas->Space() == platform::CanvasSpace::World;
}
}  // namespace

void PassedPieceHider::OnLateFrame() {
  const auto* player = Owner().FindComponent<PlayerControllerSM>();
  if (player == nullptr) {
    return;
  }
  std::erase_if(pieces_, [this](const Piece& piece) {
    if (piece.object.Get() != nullptr) {
      return false;
    }
    // Forget changes only the other two lists, so it can run while pieces_ is being erased from.
    Forget(piece.address);
    return true;
  });
  if (const platform::SceneObject* level = player->levelParent.Get()) {
    for (std::size_t i = 0; i < level->transform.ChildCount(); ++i) {
      Track(level->transform.Child(i).Owner());
    }
  }
  // Parts that leave their piece (a plank knocked off a gate, what a wide tunnel's entry leaves
  // behind) stand at the scene's root.
  GetWorld().ForEachRootObject([this](platform::SceneObject& root) {
    if (&root != &Owner()) {
      Track(root);
    }
  });
  // Runs after the tracking above because the room reserved depends on how many pieces were found.
  if (!roomMade_) {
    MakeRoom();
  }
  const platform::Vec3 runner = Owner().transform.Position();
  const float front = runner.z + kRunnerReach;
  const float roadLeft = player->initMinSwipeClamp - kRunnerReach;
  const float roadRight = player->initMaxSwipeClamp + kRunnerReach;
  const WideTunnel* circled = player->wildTunnel.Get();
  for (Piece& piece : pieces_) {
    platform::SceneObject* object = piece.object.Get();
    if (object == nullptr || !object->IsActiveInHierarchy()) {
      continue;
    }
    // The point its box grows from: a piece that starts ahead of the runner's front is not
    // passed, and one far behind stays as it is, both without measuring its box.
    const platform::Transform& t = object->transform;
    const float startZ = (t.ChildCount() > 0 ? t.Child(0).Position() : t.Position()).z;
    if (startZ >= front) {
      // A hidden piece can be ahead again after a knock-back: hidden with the runner at z 10
      // (front 10.5), a piece starting at z 9 is shown once the runner is back at z 7 (front 7.5).
      if (piece.hidden) {
        Show(piece);
      }
      continue;
    }
    if (startZ < runner.z - kSettledBehind) {
      continue;
    }
    bool passed = false;
    // For the tunnel being circled `passed` stays false, so it is also shown again if it was
    // hidden before.
    if (circled == nullptr || &circled->Owner() != object) {
      const platform::Bounds box =
          Extentions::TransformPlus::GetBounds<platform::Renderer>(*object);
      // With swipe bounds of -3 and 3 the road spans -3.5 to 3.5, so a box from x 3.6 to 5 stays
      // drawn however high it is.
      passed = box.Max().z < front && box.Max().y > kGroundClearance && box.Max().x > roadLeft &&
               box.Min().x < roadRight;
    }
    if (passed && !piece.hidden) {
      Hide(piece);
    } else if (!passed && piece.hidden) {
      Show(piece);
    }
  }
}

void PassedPieceHider::Track(platform::SceneObject& object) {
  const auto known = std::lower_bound(known_.begin(), known_.end(), &object);
  if (known != known_.end() && *known == &object) {
    return;
  }
  known_.insert(known, &object);
  pieces_.push_back({.object = object, .address = &object, .hidden = false});
}

// The object may already be destroyed, so the pointer is only compared, never followed. A stale
// address left in known_ would make Track ignore a new object created at the same place in memory.
void PassedPieceHider::Forget(const platform::SceneObject* piece) {
  const auto known = std::lower_bound(known_.begin(), known_.end(), piece);
  if (known != known_.end() && *known == piece) {
    known_.erase(known);
  }
  std::erase_if(switchedOff_, [piece](const SwitchedOff& entry) { return entry.piece == piece; });
}

void PassedPieceHider::MakeRoom() {
  roomMade_ = true;
  constexpr std::size_t kSpare = 64;
  std::size_t drawnParts = 0;
  GetWorld().ForEachRootObject([&drawnParts](platform::SceneObject& root) {
    root.VisitHierarchy(platform::Search::IncludeInactive,
                        [&drawnParts](platform::SceneObject& part) {
                          part.ForEachComponent([&drawnParts](platform::Component& component) {
                            drawnParts += IsDrawnPart(component) ? 1 : 0;
                          });
                          return true;
                        });
  });
  // A component is disabled when it is recorded and Hide skips disabled ones, so the parts counted
  // here plus the spare cover hiding all of them at once.
  switchedOff_.reserve(drawnParts + kSpare);
  pieces_.reserve(2 * pieces_.size() + kSpare);
  known_.reserve(2 * known_.size() + kSpare);
}

void PassedPieceHider::Hide(Piece& piece) {
  piece.hidden = true;
  const platform::SceneObject* address = piece.address;
  piece.object->VisitHierarchy(
      platform::Search::IncludeInactive, [this, address](platform::SceneObject& part) {
        part.ForEachComponent([this, address](platform::Component& component) {
          if (component.IsEnabled() && IsDrawnPart(component)) {
            component.SetEnabled(false);
            switchedOff_.push_back({.piece = address, .part = component});
          }
        });
        return true;
      });
}

void PassedPieceHider::Show(Piece& piece) {
  piece.hidden = false;
  const platform::SceneObject* address = piece.address;
  for (const SwitchedOff& entry : switchedOff_) {
    if (entry.piece != address) {
      continue;
    }
    // A part destroyed while its piece was hidden yields null and is skipped; its entry is still
    // erased below.
    if (platform::Component* component = entry.part.Get()) {
      component->SetEnabled(true);
    }
  }
  std::erase_if(switchedOff_,
                [address](const SwitchedOff& entry) { return entry.piece == address; });
}

}  // namespace Korvane::PlayerController
