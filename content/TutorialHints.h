#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/TutorialSM.h"

namespace Korvane::Content {

// What the on-screen tutorial teaches, once each.
enum class HintKind { Swipe, GatePair, LockedGate, WeaponGate, WideTunnel, FinishArea };

inline constexpr std::size_t kHintKinds = 6;

struct Hint {
  HintKind kind;
  std::string_view key;   // saved as 1 once shown
  std::string_view text;  // what the hint says (the swipe hand's caption)
};

// Every hint, the swipe hand first, then the pieces in the order the levels bring them.
std::span<const Hint> Hints();
const Hint& HintOf(HintKind kind);

// The on-screen tutorial, on the tutorial machine's states: while the machine is in one of
// them (it enters Walk at each level start until the tutorial is finished, and stays empty
// after), an animated swipe hand shows until the first drag, and the first time each kind of
// piece comes into view a short hint says what to do with it. Each hint is saved as seen the
// moment it shows, so it shows once, whatever level or run brings the piece again. Nothing of
// the run reads it: it watches the runner, the pieces and the fingers.
class TutorialHints : public platform::Component {
 public:
  platform::Ref<Tutorial::TutorialSM> tutorial;
  // The hand with its caption; the hand swings side to side inside it.
  platform::Ref<platform::SceneObject> swipeHand;
  platform::Ref<platform::ScreenRect> hand;
  platform::Ref<platform::SceneObject> hintPanel;
  platform::Ref<platform::TextLabel> hintText;
  // A piece this far ahead of the runner (units along the track) has come into view.
  float sightDistance = 22.0f;
  float hintSeconds = 3.0f;
  // A finger that travels this far sideways (screen pixels) has dragged.
  float dragPixels = 24.0f;
  float handSwing = 150.0f;  // canvas units either side
  float handSwingSeconds = 1.4f;

  void OnStart() override;
  void OnFrame() override;

  // The piece hint on screen now, if any.
  std::optional<HintKind> Showing() const { return showing_; }
  bool SwipeHandShown() const;

  // Read as saved flags are (only exactly 1 is set; anything else is logged and read as unset).
  static bool Seen(const platform::PreferenceStore& store, platform::Logger& log, HintKind kind);
  // Every hint has been shown: the tutorial has taught all it has.
  static bool EveryHintSeen(const platform::PreferenceStore& store, platform::Logger& log);

 private:
  struct Piece {
    platform::Ref<platform::SceneObject> object;
    HintKind kind;
  };

  bool OnTutorialState() const;
  void Gather();
  void WatchSwipe(bool teaching);
  void WatchPieces(float runnerZ);
  void ShowNext();
  // What the store said when the scene started, and what has shown since: the store is read
  // once, not every frame.
  bool SeenHere(HintKind kind) const;
  void MarkSeen(HintKind kind);
  void SetHintShown(bool shown);

  std::array<bool, kHintKinds> seen_{};
  bool gathered_ = false;
  std::vector<Piece> pieces_;
  std::vector<HintKind> waiting_;
  std::optional<HintKind> showing_;
  float shownFor_ = 0.0f;
  float swingTime_ = 0.0f;
};

}  // namespace Korvane::Content
