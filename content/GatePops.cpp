/*
 * Shows what a passed gate gave or took in one shared label that grows, rises and fades. A gate
 * counts as passed once its slide-down tween exists; the gates are gathered when the run starts
 * and then checked each frame.
 */
#include "content/GatePops.h"

#include <algorithm>

#include "content/GateWords.h"
#include "content/RunningLevel.h"
#include "platform/core/World.h"

namespace Korvane::Content {

namespace {
// The pop grows in over this share of its time, and fades over the last share.
constexpr float kGrowIn = 0.12f;
constexpr float kFadeFrom = 0.6f;
constexpr float kStartScale = 0.6f;
}  // namespace

void GatePops::OnStart() {
  if (platform::TextLabel* label = text.Get()) {
    if (const platform::ScreenRect* rect = label->Rect()) {
      // Kept so that each pop starts from the same place, however far the last one rose.
      rest_ = rect->AnchoredPosition();
    }
    label->Owner().SetActive(false);
  }
}

bool GatePops::Showing() const {
  return showing_;
}

void GatePops::OnFrame() {
  if (!roomMade_) {
    MakeRoom();
  }
  if (!gathered_ && LevelIsRunning()) {
    Gather();
  }
  for (Watched& watched : gates_) {
    const Gameplay::Gate::MultiplierGate* gate = watched.gate.Get();
    if (gate == nullptr || watched.passed || !gate->slideDownTween) {
      continue;
    }
    // Marked for good, so a gate pops once even though its tween may still be there next frame.
    watched.passed = true;
    Pop(*gate);
  }
  Animate();
}

void GatePops::MakeRoom() {
  roomMade_ = true;
  std::size_t gates = 0;
  GetWorld().ForEachComponentInScene<Gameplay::Gate::MultiplierGate>(
      platform::Search::IncludeInactive, [&gates](Gameplay::Gate::MultiplierGate&) { ++gates; });
  gates_.reserve(gates);
}

void GatePops::Gather() {
  gathered_ = true;
  GetWorld().ForEachComponentInScene<Gameplay::Gate::MultiplierGate>(
      platform::Search::IncludeInactive, [this](Gameplay::Gate::MultiplierGate& gate) {
        // A gate already sliding when gathered starts as passed and shows no pop.
        gates_.push_back({gate, static_cast<bool>(gate.slideDownTween)});
      });
}

void GatePops::Pop(const Gameplay::Gate::MultiplierGate& gate) {
  platform::TextLabel* label = text.Get();
  const std::string said = GatePopText(gate.Data.Type, gate.value);
  if (label == nullptr || said.empty()) {
    return;
  }
  label->text = said;
  label->color = gate.value >= 0.0f ? helps : hurts;
  label->Owner().SetActive(true);
  // A pop still showing is replaced: the label takes the new words and its time starts again.
  age_ = 0.0f;
  showing_ = true;
  Animate();
}

void GatePops::Animate() {
  platform::TextLabel* label = text.Get();
  if (!showing_ || label == nullptr) {
    return;
  }
  const float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
  age_ += GetWorld().Time().frameTime;
  if (platform::ScreenRect* rect = label->Rect()) {
    rect->SetAnchoredPosition({rest_.x, rest_.y + rise * t});
  }
  const float grow = std::min(t / kGrowIn, 1.0f);
  // At t = 0.06 grow is 0.5 and the scale 0.8; full size comes at t = 0.12.
  label->Owner().transform.SetLocalScale(platform::Vec3(kStartScale + (1.0f - kStartScale) * grow));
  // Opaque up to t = 0.6, then down evenly: t = 0.8 gives an alpha of 0.5.
  label->color.a = t < kFadeFrom ? 1.0f : 1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom);
  if (t >= 1.0f) {
    showing_ = false;
    label->Owner().SetActive(false);
  }
}

}  // namespace Korvane::Content
