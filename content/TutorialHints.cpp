/*
 * Decides each frame which tutorial hint to show. OnStart loads the saved flags into seen_;
 * OnFrame then gathers the level's pieces once, runs the swipe hand, queues the kinds that come
 * into view and shows them one at a time. The seen_ array links these steps: marking a kind there
 * keeps it from being queued or shown again, and also writes it to the store when there is one.
 */
#include "content/TutorialHints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/RunningLevel.h"
#include "economy/FinishSlotMultiplier.h"
#include "level_objects/MultiplierGate.h"
#include "level_objects/WideTunnel.h"
#include "main/PreferenceKeys.h"
#include "main/SavedValues.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

namespace {

namespace Keys = Main::PreferenceKeys;
using Gameplay::Gate::MultiplierGate;
using Gameplay::Gate::PowerType;

// HintOf indexes this table by the enum's value, so the rows must stay in the order of HintKind,
// with one row for each kind.
constexpr std::array<Hint, kHintKinds> kHints{{
    {HintKind::Swipe, Keys::kHintSwipe, "DRAG TO STEER"},
    {HintKind::GatePair, Keys::kHintGatePair,
     "SHOOT A GATE TO RAISE IT\nRUN THROUGH THE GREEN ONE"},
    {HintKind::LockedGate, Keys::kHintLockedGate, "SHOOT THE GRAY GATE\nTO UNLOCK IT"},
    {HintKind::WeaponGate, Keys::kHintWeaponGate, "SHOOT THE WEAPON GATE\nFOR A BETTER GUN"},
    {HintKind::WideTunnel, Keys::kHintWideTunnel, "SHOOT THE TUNNEL AHEAD\nDRAG TO CIRCLE INSIDE"},
    {HintKind::FinishArea, Keys::kHintFinishArea, "SHOOT CAPSULES FOR MONEY"},
}};

// The type is tested first, so a weapon gate that also needs hits still counts as a weapon gate.
// For other types a RequiredHitCount of 3 gives LockedGate and 0 gives GatePair.
HintKind GateKind(const MultiplierGate& gate) {
  if (gate.Data.Type == PowerType::WEAPONGATE) {
    return HintKind::WeaponGate;
  }
  return gate.Data.RequiredHitCount > 0 ? HintKind::LockedGate : HintKind::GatePair;
}

}  // namespace

std::span<const Hint> Hints() {
  return kHints;
}

const Hint& HintOf(HintKind kind) {
  return kHints[static_cast<std::size_t>(kind)];
}

bool TutorialHints::Seen(const platform::PreferenceStore& store, platform::Logger& log,
                         HintKind kind) {
  return Main::SavedValues(store, log).Flag(HintOf(kind).key, false);
}

// Stops at the first hint not yet seen, so later flags are not read in that case.
bool TutorialHints::EveryHintSeen(const platform::PreferenceStore& store, platform::Logger& log) {
  return std::all_of(std::begin(kHints), std::end(kHints),
                     [&store, &log](const Hint& hint) { return Seen(store, log, hint.kind); });
}

void TutorialHints::OnStart() {
  // Without a store nothing was seen before, and what shows is remembered for this scene.
  if (const auto* store = GetWorld().FindService<platform::PreferenceStore>()) {
    for (const Hint& hint : kHints) {
      seen_[static_cast<std::size_t>(hint.kind)] = Seen(*store, GetWorld().Log(), hint.kind);
    }
  }
  // Hides the panel and the hand whatever state the scene was built in; OnFrame turns them on when
  // needed.
  SetHintShown(false);
  if (platform::SceneObject* object = swipeHand.Get()) {
    object->SetActive(false);
  }
}

// The name must match the machine's idle state exactly. Without a machine there is no teaching.
bool TutorialHints::OnTutorialState() const {
  const Tutorial::TutorialSM* machine = tutorial.Get();
  return machine != nullptr && machine->CurrentStateName() != "Empty";
}

bool TutorialHints::SwipeHandShown() const {
  const platform::SceneObject* object = swipeHand.Get();
  return object != nullptr && object->IsActiveSelf();
}

void TutorialHints::OnFrame() {
  const bool teaching = OnTutorialState() && LevelIsRunning();
  // Waits for the first frame of a running level and happens once, so pieces created after that
  // frame are not watched.
  if (teaching && !gathered_) {
    Gather();
  }
  // Comes before the early return below, so the hand is also hidden on frames where teaching has
  // stopped.
  WatchSwipe(teaching);
  const PlayerController::PlayerControllerSM* runner =
      PlayerController::PlayerControllerSM::instance.Get();
  // A hint cut off here was marked as seen when it appeared, so it does not come back; kinds still
  // in waiting_ stay queued.
  if (!teaching || runner == nullptr) {
    SetHintShown(false);
    return;
  }
  WatchPieces(runner->Owner().transform.Position().z);
  if (showing_) {
    shownFor_ += GetWorld().Time().frameTime;
    if (shownFor_ >= hintSeconds) {
      SetHintShown(false);
    }
  }
  // Tested after the timer, so when a hint runs out the next one in the queue replaces it within
  // the same frame.
  if (!showing_) {
    ShowNext();
  }
}

void TutorialHints::Gather() {
  gathered_ = true;
  const platform::World& world = GetWorld();
  for (MultiplierGate* gate : world.FindComponentsInScene<MultiplierGate>()) {
    pieces_.push_back({gate->Owner(), GateKind(*gate)});
  }
  for (WideTunnel* tunnel : world.FindComponentsInScene<WideTunnel>()) {
    pieces_.push_back({tunnel->Owner(), HintKind::WideTunnel});
  }
  if (FinishSlotMultiplier* finish = FinishSlotMultiplier::instance.Get()) {
    pieces_.push_back({finish->Owner(), HintKind::FinishArea});
  }
  // Nearest first, so pieces that come into view together are taught in the order they come;
  // stable, so pieces side by side keep the scene's order with every standard library.
  const auto depth = [](const Piece& piece) {
    const platform::SceneObject* object = piece.object.Get();
    return object != nullptr ? object->transform.Position().z : 0.0f;
  };
  std::stable_sort(pieces_.begin(), pieces_.end(),
                   [&depth](const Piece& a, const Piece& b) { return depth(a) < depth(b); });
}

// Without a hand object the method ends early, and drags are not recorded as the swipe hint being
// seen.
void TutorialHints::WatchSwipe(bool teaching) {
  platform::SceneObject* object = swipeHand.Get();
  if (object == nullptr) {
    return;
  }
  bool dragged = false;
  if (const auto* input = GetWorld().FindService<platform::InputSystem>()) {
    for (const platform::Finger& finger : input->Fingers()) {
      // Compares with where the finger first touched, and only sideways: from x 300 a move to 276
      // or 324 reaches the default of 24 pixels, while a vertical move never counts.
      dragged =
          dragged || std::abs(finger.screenPosition.x - finger.startScreenPosition.x) >= dragPixels;
    }
  }
  if (teaching && dragged && !SeenHere(HintKind::Swipe)) {
    MarkSeen(HintKind::Swipe);
  }
  const bool show = teaching && !SeenHere(HintKind::Swipe);
  object->SetActive(show);
  if (!show) {
    // Makes the next showing start its swing from the middle.
    swingTime_ = 0.0f;
    return;
  }
  swingTime_ += GetWorld().Time().frameTime;
  if (platform::ScreenRect* rect = hand.Get()) {
    // One full swing takes handSwingSeconds: at 0.35 of 1.4 seconds the sine is 1 and the hand is
    // 150 units to the right, at 0.7 it is back in the middle.
    const float phase = 2.0f * std::numbers::pi_v<float> * swingTime_ / handSwingSeconds;
    rect->SetAnchoredPosition({handSwing * std::sin(phase), rect->AnchoredPosition().y});
  }
}

// Queues kinds, not pieces, so two gates side by side of the same kind give one hint. Destroyed
// and inactive pieces are skipped, and an inactive one can still count later if it is activated.
void TutorialHints::WatchPieces(float runnerZ) {
  for (const Piece& piece : pieces_) {
    const platform::SceneObject* object = piece.object.Get();
    if (object == nullptr || !object->IsActiveInHierarchy() || SeenHere(piece.kind) ||
        std::find(waiting_.begin(), waiting_.end(), piece.kind) != waiting_.end() ||
        showing_ == piece.kind) {
      continue;
    }
    const float ahead = object->transform.Position().z - runnerZ;
    // With the runner at z 100 and the default distance, pieces from 100 to 122 are in view. Those
    // already passed do not count, though a kind queued earlier keeps its place.
    if (ahead >= 0.0f && ahead <= sightDistance) {
      waiting_.push_back(piece.kind);
    }
  }
}

void TutorialHints::ShowNext() {
  if (waiting_.empty()) {
    return;
  }
  const HintKind kind = waiting_.front();
  // Takes the oldest entry first; each kind is in the queue at most once, so it stays short.
  waiting_.erase(waiting_.begin());
  if (platform::TextLabel* label = hintText.Get()) {
    label->text = std::string(HintOf(kind).text);
  }
  MarkSeen(kind);
  showing_ = kind;
  shownFor_ = 0.0f;
  SetHintShown(true);
}

bool TutorialHints::SeenHere(HintKind kind) const {
  return seen_[static_cast<std::size_t>(kind)];
}

void TutorialHints::MarkSeen(HintKind kind) {
  seen_[static_cast<std::size_t>(kind)] = true;
  if (auto* store = GetWorld().FindService<platform::PreferenceStore>()) {
    store->SetInt(HintOf(kind).key, 1);
  }
}

// Hiding also clears showing_, which lets ShowNext run again. Showing leaves it alone, so the
// caller sets it, and the timing works even without a panel.
void TutorialHints::SetHintShown(bool shown) {
  if (!shown) {
    showing_.reset();
  }
  if (platform::SceneObject* panel = hintPanel.Get()) {
    panel->SetActive(shown);
  }
}

}  // namespace Korvane::Content
