/*
 * Builds a sequence's timeline and resets it for another play. Append, Join and Insert differ only
 * in the time they choose; Place does the checking, links the tween into the sequence's child list
 * and stretches its duration. Building must be done before the sequence resolves, since from then
 * on placements and intervals are refused with a warning and false.
 */
#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTime.h"

// The tween engine's sequences: building the timeline of placed tweens, and starting it over.
// A sequence is a slot of its own whose placed tweens are linked below it; they never run on
// their own. Playing the timeline is part of the update (TweenEngine.cpp), which keeps the
// per-frame path in one translation unit.

namespace platform {

// ---------------------------------------------------------------------------------------------
// [SECTION] Building the timeline

TweenSequence TweenEngine::Sequence(TweenDef def) {
  const std::uint32_t index =
      Allocate(nullptr, Property::None, Motion::Sequence, Vec4(0.0f), std::move(def));
  slots_[index].duration = 0.0f;
  slots_[index].speed = 0.0f;
  // Makes `timeline` the union member in use; with lastPlacedAt at 0, a Join on an empty sequence
  // places at 0.
  slots_[index].params.timeline = {};
  return {*this, HandleOf(index)};
}

bool TweenEngine::Append(TweenHandle sequence, TweenHandle tween) {
  const std::optional<std::uint32_t> index = Find(sequence);
  // The 0 for an inactive handle is never used: Place looks the handle up again and refuses it.
  return Place(sequence, tween, index ? slots_[*index].duration : 0.0f);
}

bool TweenEngine::Join(TweenHandle sequence, TweenHandle tween) {
  const std::optional<std::uint32_t> index = Find(sequence);
  return Place(sequence, tween, index ? slots_[*index].params.timeline.lastPlacedAt : 0.0f);
}

bool TweenEngine::Insert(TweenHandle sequence, float time, TweenHandle tween) {
  return Place(sequence, tween, NonNegative(time));
}

bool TweenEngine::AppendInterval(TweenHandle sequence, float seconds) {
  const std::optional<std::uint32_t> index = Find(sequence);
  if (!index || slots_[*index].motion != Motion::Sequence || slots_[*index].resolved) {
    LogWarning("tween sequence: an interval needs a sequence that has not started");
    return false;
  }
  slots_[*index].duration += NonNegative(seconds);
  return true;
}

bool TweenEngine::Place(TweenHandle sequence, TweenHandle tween, float time) {
  const std::optional<std::uint32_t> found = Find(sequence);
  if (!found || slots_[*found].motion != Motion::Sequence || slots_[*found].resolved) {
    LogWarning("tween sequence: placing needs a sequence that has not started");
    return false;
  }
  const std::uint32_t s = *found;
  const std::optional<std::uint32_t> placed = Find(tween);
  // A tween that has begun counting its delay is refused too, even though it has not read its
  // start values yet.
  if (!placed || *placed == s || slots_[*placed].motion == Motion::Sequence ||
      slots_[*placed].parent != 0 || slots_[*placed].resolved || slots_[*placed].elapsed > 0.0f) {
    LogWarning("tween sequence: only a fresh tween that is in no sequence can be placed");
    return false;
  }
  const std::uint32_t t = *placed;
  Slot& seq = slots_[s];
  Slot& child = slots_[t];
  if (child.loops == kEndless) {
    LogWarning("tween sequence: an endless tween plays once inside a sequence");
    child.loops = 1;
  }
  if (child.speed > 0.0f) {
    LogWarning("tween sequence: a speed-based tween uses its duration inside a sequence");
    child.speed = 0.0f;
  }
  const std::uint32_t seqSlot = s + 1;
  const std::uint32_t childSlot = t + 1;
  // The delay becomes part of the start: placed at 2 with a delay of 0.5, the tween starts at 2.5,
  // while lastPlacedAt stays 2 for the next Join.
  child.timelineStart = time + child.delay;
  child.delay = 0.0f;
  child.elapsed = -1.0f;
  child.parent = seqSlot;
  child.previous = seq.lastChild;
  child.next = 0;
  if (seq.lastChild != 0) {
    slots_[seq.lastChild - 1].next = childSlot;
  } else {
    seq.firstChild = childSlot;
  }
  seq.lastChild = childSlot;
  seq.params.timeline.lastPlacedAt = time;
  // An insert that ends early never shortens the timeline: with a duration of 5, a tween ending at
  // 3.5 leaves it at 5.
  seq.duration = std::max(seq.duration, child.timelineStart + Total(child));
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Starting over

void TweenEngine::RestartTimeline(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.params.timeline.legShown = 0;
  slot.rewinding = slot.resolved;
  for (std::uint32_t link = slot.firstChild; link != 0; link = slots_[link - 1].next) {
    // Each placed tween gets a new birth as well, so a SameRun check holding the old one fails
    // after the restart.
    slots_[link - 1].birth = nextBirth_++;
  }
}

}  // namespace platform
