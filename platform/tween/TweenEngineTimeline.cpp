#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/GuardedCall.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTime.h"

// The tween engine's sequences: building a timeline of placed tweens, and playing it. A
// sequence is a slot of its own whose placed tweens are linked below it; they never run on
// their own, the sequence drives each to its position on the timeline.

namespace platform {

// ---------------------------------------------------------------------------------------------
// [SECTION] Building the timeline

TweenSequence TweenEngine::Sequence(TweenDef def) {
  const std::uint32_t index =
      Allocate(nullptr, Property::None, Motion::Sequence, Vec4(0.0f), std::move(def));
  slots_[index].duration = 0.0f;
  slots_[index].speed = 0.0f;
  slots_[index].params.timeline = {};
  return {*this, HandleOf(index)};
}

bool TweenEngine::Append(TweenHandle sequence, TweenHandle tween) {
  const std::int64_t index = Find(sequence);
  return Place(sequence, tween, index < 0 ? 0.0f : slots_[index].duration);
}

bool TweenEngine::Join(TweenHandle sequence, TweenHandle tween) {
  const std::int64_t index = Find(sequence);
  return Place(sequence, tween, index < 0 ? 0.0f : slots_[index].params.timeline.lastPlacedAt);
}

bool TweenEngine::Insert(TweenHandle sequence, float time, TweenHandle tween) {
  return Place(sequence, tween, NonNegative(time));
}

bool TweenEngine::AppendInterval(TweenHandle sequence, float seconds) {
  const std::int64_t index = Find(sequence);
  if (index < 0 || slots_[index].motion != Motion::Sequence || slots_[index].resolved) {
    LogWarning("tween sequence: an interval needs a sequence that has not started");
    return false;
  }
  slots_[index].duration += NonNegative(seconds);
  return true;
}

bool TweenEngine::Place(TweenHandle sequence, TweenHandle tween, float time) {
  const std::int64_t s = Find(sequence);
  const std::int64_t t = Find(tween);
  if (s < 0 || slots_[s].motion != Motion::Sequence || slots_[s].resolved) {
    LogWarning("tween sequence: placing needs a sequence that has not started");
    return false;
  }
  if (t < 0 || t == s || slots_[t].motion == Motion::Sequence || slots_[t].parent != 0 ||
      slots_[t].resolved || slots_[t].elapsed > 0.0f) {
    LogWarning("tween sequence: only a fresh tween that is in no sequence can be placed");
    return false;
  }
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
  const auto seqSlot = static_cast<std::uint32_t>(s) + 1;
  const auto childSlot = static_cast<std::uint32_t>(t) + 1;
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
  seq.duration = std::max(seq.duration, child.timelineStart + Total(child));
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Playing the timeline

void TweenEngine::RestartTimeline(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.params.timeline.legShown = 0;
  slot.rewinding = slot.resolved;
  for (std::uint32_t link = slot.firstChild; link != 0; link = slots_[link - 1].next) {
    slots_[link - 1].birth = nextBirth_++;
  }
}

void TweenEngine::PresentSequence(std::uint32_t index, float position, bool finished) {
  const std::uint32_t generation = slots_[index].generation;
  const std::uint64_t birth = slots_[index].birth;
  if (slots_[index].rewinding) {
    // Started over: back to the first start values, last tween first, as a restart loop does.
    slots_[index].rewinding = false;
    PassChildren(index, 0.0f, false);
    if (!SameRun(index, generation, birth)) {
      return;
    }
  }
  const Slot& slot = slots_[index];
  const Leg leg = LegAt(slot.duration, slot.loops, slot.loopMode, position, finished);
  const bool forward = !RunsBack(slot.loopMode, leg.index);
  const float time = leg.fraction * slot.duration;
  const int shown = slot.params.timeline.legShown;
  if (leg.index != shown) {
    // Close the leg shown last, then (for a restart) rewind to the start, last tween first.
    const bool wasForward = !RunsBack(slot.loopMode, shown);
    PassChildren(index, wasForward ? slot.duration : 0.0f, wasForward);
    if (!SameRun(index, generation, birth)) {
      return;
    }
    if (slots_[index].loopMode == LoopMode::Restart) {
      PassChildren(index, 0.0f, false);
      if (!SameRun(index, generation, birth)) {
        return;
      }
    }
    slots_[index].params.timeline.legShown = leg.index;
  }
  PassChildren(index, time, forward);
  if (SameRun(index, generation, birth) && slots_[index].hasUpdate) {
    GuardedCall("update", [&] { hooks_[index].onUpdate(); });
  }
}

void TweenEngine::PassChildren(std::uint32_t sequence, float time, bool forward) {
  const std::uint32_t generation = slots_[sequence].generation;
  const std::uint64_t birth = slots_[sequence].birth;
  std::uint32_t link = forward ? slots_[sequence].firstChild : slots_[sequence].lastChild;
  while (link != 0) {
    const std::uint32_t child = link - 1;
    link = forward ? slots_[child].next : slots_[child].previous;
    DriveChild(child, time - slots_[child].timelineStart);
    if (!SameRun(sequence, generation, birth)) {
      return;
    }
  }
}

void TweenEngine::DriveChild(std::uint32_t child, float position) {
  const Slot& slot = slots_[child];
  if (!Running(slot)) {
    return;
  }
  if (!Alive(slot)) {
    Retire(child);
    return;
  }
  if (position < 0.0f && !slot.resolved) {
    return;
  }
  const float total = Total(slot);
  const float shown = std::clamp(position, 0.0f, total);
  if (slot.resolved && shown == slot.elapsed) {
    return;
  }
  const std::uint32_t generation = slot.generation;
  if (!slot.resolved) {
    Resolve(child);
    if (!Same(child, generation)) {
      return;
    }
  }
  Slot& s = slots_[child];
  const bool reachesEnd = shown >= total && s.elapsed < total;
  s.elapsed = shown;
  Present(child, shown, shown >= total);
  if (reachesEnd && Same(child, generation) && hooks_[child].onComplete) {
    // In place: a placed tween completes again on every pass of a looping sequence.
    GuardedCall("completion", [&] { hooks_[child].onComplete(); });
  }
}

}  // namespace platform
