/*
 * Tweens live as slots addressed by index, and each update moves the running ones along their
 * clocks. The public calls fill a slot through Allocate, and Advance later drives it: Step reads
 * the start values once the delay is over, Present turns time into a value, and Write puts it on
 * the transform or hands it to a setter. Plain transform blends then move to a batched path with
 * the same result. Callbacks may kill, restart or start tweens at nearly every step, so the code
 * checks generation and birth after running them. Ended slots keep their place until Recycle frees
 * them at the next update.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <span>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenShapes.h"
#include "platform/tween/TweenTime.h"

namespace platform {

// ---------------------------------------------------------------------------------------------
// [SECTION] Helpers

namespace {

// Lanes are stored x, y, z, w, while the quaternion's constructor takes w first. ToQuat is the
// exact inverse; change the two together.
Vec4 FromQuat(Quat q) {
  return {q.x, q.y, q.z, q.w};
}

Quat ToQuat(Vec4 v) {
  return {v.w, v.x, v.y, v.z};
}

// Named components rather than an index, so the vector stays in registers.
Vec3 WithAxis(Vec3 v, std::uint8_t axis, float value) {
  // Whatever is neither 0 nor 1 counts as z, which is why the axis tweens cap the stored axis at
  // 2.
  if (axis == 0) {
    v.x = value;
  } else if (axis == 1) {
    v.y = value;
  } else {
    v.z = value;
  }
  return v;
}

// The ends of a blend are its end values themselves: weighted this way, 0 and 1 give `from` and
// `to` exactly, where from + (to - from) * 1 rounds away from `to` in float (-2 to -0.46 would
// end at -0.46000004).
Vec4 Blend(const Vec4& from, const Vec4& to, float eased) {
  return from * (1.0f - eased) + to * eased;
}

// Weighted exactly like the vector form, so a single-axis tween lands on the same number whether
// WriteBatch or ValueAt computes it.
float Blend(float from, float to, float eased) {
  return from * (1.0f - eased) + to * eased;
}

// Runs a callback, getter or setter: one that throws aborts only itself, like a failing
// component moment.
template <class Call>
void GuardedCall(const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError("tween {} failed: {}", what, error.what());
  } catch (...) {
    LogError("tween {} failed", what);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Making tweens

TweenEngine::TweenEngine(std::uint32_t seed) : seed_(seed) {}

TweenEngine::~TweenEngine() = default;

// Finds the engine registered with this world. A world without one is a setup error and throws; no
// engine is made on demand.
TweenEngine& TweenEngine::Of(World& world) {
  if (TweenEngine* engine = world.FindService<TweenEngine>()) {
    return *engine;
  }
  throw std::logic_error("no TweenEngine registered: call world.AddSystem<TweenEngine>() at boot");
}

// The unused fourth lane is 0 here and in what Read returns, so it adds nothing to the distance
// that Resolve measures for a speed.
TweenHandle TweenEngine::Move(SceneObject& object, Vec3 to, TweenDef def) {
  return HandleOf(
      Allocate(&object, Property::Position, Motion::Blend, Vec4(to, 0.0f), std::move(def)));
}

TweenHandle TweenEngine::MoveLocal(SceneObject& object, Vec3 to, TweenDef def) {
  return HandleOf(
      Allocate(&object, Property::LocalPosition, Motion::Blend, Vec4(to, 0.0f), std::move(def)));
}

TweenHandle TweenEngine::MoveAxis(SceneObject& object, Axis axis, float to, TweenDef def) {
  // A single-axis tween keeps its number in the x lane, whichever axis it moves; Read and Write
  // use the same lane.
  const std::uint32_t index = Allocate(&object, Property::PositionAxis, Motion::Blend,
                                       Vec4(to, 0.0f, 0.0f, 0.0f), std::move(def));
  // Set after Allocate, which does not know the axis. Read uses it as an index into the position,
  // hence the cap at 2.
  slots_[index].axis = static_cast<std::uint8_t>(std::min(static_cast<int>(axis), 2));
  return HandleOf(index);
}

TweenHandle TweenEngine::MoveLocalAxis(SceneObject& object, Axis axis, float to, TweenDef def) {
  const std::uint32_t index = Allocate(&object, Property::LocalPositionAxis, Motion::Blend,
                                       Vec4(to, 0.0f, 0.0f, 0.0f), std::move(def));
  slots_[index].axis = static_cast<std::uint8_t>(std::min(static_cast<int>(axis), 2));
  return HandleOf(index);
}

TweenHandle TweenEngine::Rotate(SceneObject& object, Quat to, TweenDef def) {
  return HandleOf(
      Allocate(&object, Property::Rotation, Motion::Turn, FromQuat(to), std::move(def)));
}

TweenHandle TweenEngine::Rotate(SceneObject& object, Vec3 eulerDegrees, RotationPath path,
                                TweenDef def) {
  // A full turn must keep its angles: as a quaternion, (0, 360, 0) is the same orientation as no
  // turn at all and the object would not move. The shortest path has no such need and goes through
  // the quaternion overload.
  if (path == RotationPath::FullTurn) {
    return HandleOf(Allocate(&object, Property::Rotation, Motion::EulerTurn,
                             Vec4(eulerDegrees, 0.0f), std::move(def)));
  }
  return Rotate(object, RotationFromEuler(eulerDegrees), std::move(def));
}

TweenHandle TweenEngine::RotateLocal(SceneObject& object, Quat to, TweenDef def) {
  return HandleOf(
      Allocate(&object, Property::LocalRotation, Motion::Turn, FromQuat(to), std::move(def)));
}

TweenHandle TweenEngine::RotateLocal(SceneObject& object, Vec3 eulerDegrees, RotationPath path,
                                     TweenDef def) {
  if (path == RotationPath::FullTurn) {
    return HandleOf(Allocate(&object, Property::LocalRotation, Motion::EulerTurn,
                             Vec4(eulerDegrees, 0.0f), std::move(def)));
  }
  return RotateLocal(object, RotationFromEuler(eulerDegrees), std::move(def));
}

TweenHandle TweenEngine::Scale(SceneObject& object, Vec3 to, TweenDef def) {
  return HandleOf(
      Allocate(&object, Property::LocalScale, Motion::Blend, Vec4(to, 0.0f), std::move(def)));
}

TweenHandle TweenEngine::PunchLocalPosition(SceneObject& object, PunchDef punch, TweenDef def) {
  return StartPunch(object, Property::LocalPosition, punch, std::move(def));
}

TweenHandle TweenEngine::PunchScale(SceneObject& object, PunchDef punch, TweenDef def) {
  return StartPunch(object, Property::LocalScale, punch, std::move(def));
}

TweenHandle TweenEngine::PunchLocalRotation(SceneObject& object, PunchDef punch, TweenDef def) {
  return StartPunch(object, Property::LocalRotation, punch, std::move(def));
}

TweenHandle TweenEngine::ShakeLocalPosition(SceneObject& object, ShakeDef shake, TweenDef def) {
  return StartShake(object, Property::LocalPosition, shake, std::move(def));
}

TweenHandle TweenEngine::ShakeLocalRotation(SceneObject& object, ShakeDef shake, TweenDef def) {
  return StartShake(object, Property::LocalRotation, shake, std::move(def));
}

TweenHandle TweenEngine::StartPunch(SceneObject& object, Property property, const PunchDef& punch,
                                    TweenDef def) {
  // The amount travels in the slot's `to` and stays there: Resolve sets just `from` for punches
  // and shakes, and ValueAt scales `to` by the swing.
  const std::uint32_t index =
      Allocate(&object, property, Motion::Punch, Vec4(punch.amount, 0.0f), std::move(def));
  slots_[index].params.punch = {.vibrato = punch.vibrato, .elasticity = punch.elasticity};
  return HandleOf(index);
}

TweenHandle TweenEngine::StartShake(SceneObject& object, Property property, const ShakeDef& shake,
                                    TweenDef def) {
  const std::uint32_t index =
      Allocate(&object, property, Motion::Shake, Vec4(shake.strength, 0.0f), std::move(def));
  // A seed of 0 takes the next of a series made from the engine's seed and a running count, so
  // successive shakes differ, yet the same engine seed and order of shakes repeats them. A shake
  // with its own seed leaves the count alone.
  slots_[index].params.shake = {
      .vibrato = shake.vibrato,
      .randomness = shake.randomness,
      .seed = shake.seed != 0 ? shake.seed : seed_ ^ (++shakes_ * 0x9E3779B9u),
      .fadeOut = shake.fadeOut};
  return HandleOf(index);
}

TweenHandle TweenEngine::Jump(SceneObject& object, JumpDef jump, TweenDef def) {
  return StartJump(object, Property::Position, jump, std::move(def));
}

TweenHandle TweenEngine::JumpLocal(SceneObject& object, JumpDef jump, TweenDef def) {
  return StartJump(object, Property::LocalPosition, jump, std::move(def));
}

TweenHandle TweenEngine::StartJump(SceneObject& object, Property property, const JumpDef& jump,
                                   TweenDef def) {
  // `end` is handled like the target of a plain move, relative or not; the hops are added on top
  // in ValueAt.
  const std::uint32_t index =
      Allocate(&object, property, Motion::Jump, Vec4(jump.end, 0.0f), std::move(def));
  slots_[index].params.jump = {.hops = jump.count, .height = jump.height};
  return HandleOf(index);
}

TweenHandle TweenEngine::StartAccessor(Object& target, Vec4 given, InlineFunction<Vec4()> read,
                                       InlineFunction<void(Vec4)> write, TweenDef def) {
  const std::uint32_t index =
      Allocate(&target, Property::Accessor, Motion::Blend, given, std::move(def));
  // Not null: Allocate gives hooks to each accessor tween, even one without callbacks. The getter
  // runs first in Resolve, not here.
  TweenHooks& hooks = *HooksOf(index);
  hooks.read = std::move(read);
  hooks.write = std::move(write);
  return HandleOf(index);
}

// The common start of the tweens made here: takes a slot, cleans the options and appends the slot
// to the update order. The object's value is not read yet; `given` waits in `to` until Resolve
// works out the real ends. The slot array may grow here, so a Slot reference held across a call
// that can start tweens may dangle; keep the index and look the slot up again.
std::uint32_t TweenEngine::Allocate(Object* subject, Property property, Motion motion, Vec4 given,
                                    TweenDef&& def) {
  const std::uint32_t index = slots_.Acquire();
  // Every slot may end and come free in one update: keep room for all of them, growing only
  // when the slots do, so that ending tweens never allocates.
  if (ended_.capacity() < slots_.Capacity()) {
    ended_.reserve(slots_.Capacity());
    order_.reserve(slots_.Capacity());
  }
  // Creation order is update order, so of two tweens writing the same property the later one has
  // the last word.
  order_.push_back(index);
  Slot& slot = slots_[index];
  slot.subject = subject;
  slot.owner = def.owner;
  slot.to = given;
  slot.duration = NonNegative(def.duration);
  // A speed that is infinite or NaN counts as none, and the tween keeps its duration.
  slot.speed = std::isfinite(def.speed) ? NonNegative(def.speed) : 0.0f;
  slot.delay = NonNegative(def.delay);
  // Capped where float timing stays exact in legs; nobody waits for 16 million legs.
  constexpr int kMostLoops = 1 << 24;
  // Whatever is negative means endless, and 0 plays one leg: -5 becomes kEndless, 0 becomes 1.
  slot.loops = def.loops < 0 ? kEndless : std::clamp(def.loops, 1, kMostLoops);
  slot.id = def.id;
  // Births only grow, and Restart hands out a new one too. Comparing them with a limit taken
  // earlier tells which tweens were started or restarted since.
  slot.birth = nextBirth_++;
  slot.property = property;
  slot.motion = motion;
  // A value outside the enum, 31 or more, falls back to the default curve.
  slot.ease = static_cast<int>(def.ease) < kEaseCount ? def.ease : kDefaultEase;
  slot.loopMode = def.loopMode;
  slot.state = State::Waiting;
  slot.relative = def.relative;
  slot.startsAtValue = def.startsAtValue;
  slot.unscaled = def.unscaledTime;
  slot.hasUpdate = static_cast<bool>(def.onUpdate);
  // Hooks take a separate entry so that tweens without callbacks stay small. The slot stores the
  // entry number plus one, leaving 0 to mean none; HooksOf takes the one off again.
  if (slot.hasUpdate || def.onComplete || property == Property::Accessor) {
    slot.hooks = hooks_.Acquire() + 1;
    TweenHooks& hooks = hooks_[slot.hooks - 1];
    hooks.onUpdate = std::move(def.onUpdate);
    hooks.onComplete = std::move(def.onComplete);
  }
  ++active_;
  return index;
}

// The slot number is shifted by one so that 0 can stand for no tween: index 4 gives slot 5. The
// generation tells this tween from a later one in the same slot.
TweenHandle TweenEngine::HandleOf(std::uint32_t index) const {
  return {index + 1, slots_.Generation(index)};
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Control

bool TweenEngine::IsActive(TweenHandle tween) const {
  return Find(tween).has_value();
}

// Turns a handle into a slot index, or nothing when the handle is empty, out of range, from an
// earlier use of the slot, or names a tween that has ended. The range is checked first because the
// generation lookup needs a valid index.
std::optional<std::uint32_t> TweenEngine::Find(TweenHandle tween) const {
  if (tween.slot == 0 || tween.slot > slots_.Size()) {
    return std::nullopt;
  }
  const std::uint32_t index = tween.slot - 1;
  if (slots_.Generation(index) != tween.generation || !Running(slots_[index])) {
    return std::nullopt;
  }
  return index;
}

// A handle whose tween is already over is ignored, so killing twice does no harm.
void TweenEngine::Kill(TweenHandle tween, KillMode mode) {
  const std::optional<std::uint32_t> index = Find(tween);
  if (!index) {
    return;
  }
  if (mode == KillMode::Complete) {
    Complete(*index);
  } else {
    Retire(*index);
  }
}

// Starts a running tween over under the same handle; false when it has ended or sits inside a
// sequence. For a plain tween `resolved` stays set: the delay is waited again, but the tween
// replays between the ends it found the first time.
bool TweenEngine::Restart(TweenHandle tween) {
  const std::optional<std::uint32_t> found = Find(tween);
  if (!found) {
    return false;
  }
  const std::uint32_t index = *found;
  Slot& slot = slots_[index];
  if (slot.parent != 0) {
    LogWarning("tween restart: a tween inside a sequence plays by its sequence's time");
    return false;
  }
  // A new birth, like a new tween: it waits for the next update, and callbacks running for the
  // old run see that it started over.
  slot.birth = nextBirth_++;
  slot.elapsed = 0.0f;
  // Must leave its batch: GatherBatch does not look at births, so a tween still batched could move
  // again in the very update that restarted it.
  slot.batch = 0;
  if (slot.motion == Motion::Sequence) {
    RestartTimeline(index);
  }
  return true;
}

// Walks the slots by index and looks each one up afresh, since completion callbacks may grow the
// array. The birth limit also keeps a callback that starts a matching tween from feeding this loop
// forever. The count is of direct matches; children that go down with their sequence are not
// added.
template <class Match>
int TweenEngine::KillMatching(KillMode mode, Match matches) {
  // Tweens that the kills' completion callbacks start are born at or after this.
  const std::uint64_t limit = nextBirth_;
  int killed = 0;
  for (std::uint32_t i = 0; i < slots_.Size(); ++i) {
    const Slot& slot = slots_[i];
    if (!Running(slot) || slot.birth >= limit || !matches(slot)) {
      continue;
    }
    ++killed;
    if (mode == KillMode::Complete) {
      Complete(i);
    } else {
      Retire(i);
    }
  }
  return killed;
}

// Tweens inside a sequence match as well: such a tween ends alone while its sequence plays on.
int TweenEngine::KillTweensOf(const Object& target, KillMode mode) {
  return KillMatching(mode, [&target](const Slot& slot) {
    return slot.subject.Get() == &target || slot.owner.Get() == &target;
  });
}

int TweenEngine::KillById(int id, KillMode mode) {
  return KillMatching(mode, [id](const Slot& slot) { return slot.id == id; });
}

int TweenEngine::KillAll(KillMode mode) {
  // A sequence takes what it holds with it.
  return KillMatching(mode, [](const Slot& slot) { return slot.parent == 0; });
}

// Jumps a running tween to its end. One whose target has died just ends, without its callback. One
// still waiting reads its start values first, because a relative end, for instance, depends on
// them.
void TweenEngine::Complete(std::uint32_t index) {
  const std::uint32_t generation = slots_.Generation(index);
  const std::uint64_t birth = slots_[index].birth;
  if (!Alive(slots_[index])) {
    Retire(index);
    return;
  }
  if (!slots_[index].resolved) {
    Resolve(index);
    if (!Same(index, generation)) {
      return;
    }
  }
  // The finished flag asks for the end; the position of 0 is a filler.
  Present(index, 0.0f, true);
  // The update callback may have killed or restarted this tween, and a restarted run must not be
  // finished by the old one.
  if (SameRun(index, generation, birth)) {
    Finish(index);
  }
}

// Ends a tween and its children without running callbacks; a second call does nothing. The slot is
// not freed here, because loops and callbacks further up the stack may still be using its index.
void TweenEngine::Retire(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!Running(slot)) {
    return;
  }
  slot.state = State::Ended;
  slot.batch = 0;
  // Expiring now rather than in Recycle is what lets Same and SameRun notice the end as soon as a
  // callback returns.
  slots_.Expire(index);
  --active_;
  // Links are slot numbers plus one, with 0 closing the chain.
  for (std::uint32_t link = slot.firstChild; link != 0; link = slots_[link - 1].next) {
    Slot& child = slots_[link - 1];
    if (Running(child)) {
      child.state = State::Ended;
      slots_.Expire(link - 1);
      --active_;
    }
  }
  // An ended child is not queued: its sequence still walks the chain through it, and Release frees
  // it along with the sequence.
  if (slot.parent == 0) {
    ended_.push_back(index);
  }
}

// Ends the tween before its callback runs, so the callback already finds it inactive and can
// neither kill nor restart it. The hooks stay readable because Recycle comes later.
void TweenEngine::Finish(std::uint32_t index) {
  Retire(index);
  TweenHooks* hooks = HooksOf(index);
  if (hooks != nullptr && hooks->onComplete) {
    // Moved out first: the callback may start tweens, and this slot is no longer its home.
    TweenCallback done = std::move(hooks->onComplete);
    GuardedCall("completion", [&] { done(); });
  }
}

// Frees the slots that ended since the last update. Advance calls it before its loop, when that
// loop holds no indices. The update order is cleaned in the same pass, children included, so a
// reused slot is not listed twice; the remaining tweens keep their order.
void TweenEngine::Recycle() {
  if (ended_.empty()) {
    return;
  }
  for (const std::uint32_t index : ended_) {
    Release(index);
  }
  ended_.clear();
  std::erase_if(order_, [this](std::uint32_t index) { return slots_[index].state == State::Free; });
}

void TweenEngine::Release(std::uint32_t index) {
  for (std::uint32_t link = slots_[index].firstChild; link != 0;) {
    const std::uint32_t child = link - 1;
    // The next link is read before the child is released, since a freed slot no longer belongs to
    // the chain.
    link = slots_[child].next;
    Release(child);
  }
  if (slots_[index].hooks != 0) {
    hooks_.Release(slots_[index].hooks - 1);
  }
  slots_.Release(index);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The update

void TweenEngine::Animate(World& /*world*/, const Clock& clock) {
  Advance(clock.frameTime, clock.unscaledFrameTime);
}

// Stops tweens where they are: no jump to the end and no completion callbacks while the scene's
// objects go away.
void TweenEngine::OnSceneUnloading(World& /*world*/) {
  KillAll(KillMode::Stop);
}

// One update: frees ended slots, then visits the tweens in creation order, in batches where
// possible and singly otherwise. A nested call is refused, as it would free slots and move tweens
// under the running loop.
void TweenEngine::Advance(float frameTime, float unscaledFrameTime) {
  if (advancing_) {
    LogWarning("tween update started from inside a tween callback: ignored");
    return;
  }
  advancing_ = true;
  Recycle();
  const float scaled = NonNegative(frameTime);
  const float unscaled = NonNegative(unscaledFrameTime);
  // Tweens started by callbacks during this update wait for the next one.
  const std::uint64_t limit = nextBirth_;
  // Tweens added during the loop land beyond this count. Entries are fetched by position each
  // time, because the list may reallocate as it grows.
  const std::size_t count = order_.size();
  for (std::size_t k = 0; k < count;) {
    if (slots_[order_[k]].batch != 0) {
      const std::size_t next = AdvanceBatch(k, count, scaled, unscaled);
      // No progress means that the first tween of the run is due to end. It falls through to Step,
      // which can finish it and run its callback.
      if (next != k) {
        k = next;
        continue;
      }
    }
    const std::uint32_t i = order_[k++];
    const Slot& slot = slots_[i];
    // Children are skipped because their sequence drives them from its own time.
    if (!Running(slot) || slot.parent != 0 || slot.birth >= limit) {
      continue;
    }
    Step(i, slot.unscaled ? unscaled : scaled);
  }
  advancing_ = false;
}

std::size_t TweenEngine::AdvanceBatch(std::size_t from, std::size_t count, float scaled,
                                      float unscaled) {
  // Three passes over up to kBatch tweens: clocks, then the ease of all of them at once, then
  // the writes in update order. Nothing runs between the passes but this engine's own
  // arithmetic, so the result is that of stepping each in turn.
  const Slot& first = slots_[order_[from]];
  // The batch key covers ease, property, axis, loop shape and clock, so the first tween's values
  // hold for the whole batch.
  const Ease ease = first.ease;
  const Property property = first.property;
  const std::uint8_t axis = first.axis;
  const float delta = first.unscaled ? unscaled : scaled;
  Batch batch;
  std::size_t next = from;
  if (first.loops != kEndless) {
    next = GatherBatch<LoopShape::Counted>(from, count, delta, batch);
  } else if (first.loopMode == LoopMode::BackAndForth) {
    next = GatherBatch<LoopShape::EndlessBackAndForth>(from, count, delta, batch);
  } else {
    next = GatherBatch<LoopShape::EndlessRestart>(from, count, delta, batch);
  }
  ApplyEase(ease, std::span(batch.progress).first(batch.size), batch.eased);
  WriteBatch(batch, property, axis);
  return next;
}

// Advances the clocks of neighbouring tweens with the same key and collects their progress. It
// stops at a different key, at a full batch or at a counted tween that is due to end, and returns
// the position in the update order where the caller should go on. Tweens whose object has died are
// retired on the way and count as handled.
template <TweenEngine::LoopShape kShape>
std::size_t TweenEngine::GatherBatch(std::size_t from, std::size_t count, float delta,
                                     Batch& batch) {
  constexpr bool kCounted = kShape == LoopShape::Counted;
  constexpr LoopMode kMode =
      kShape == LoopShape::EndlessBackAndForth ? LoopMode::BackAndForth : LoopMode::Restart;
  // Through plain pointers: the stores below could alias the vectors' own, which the compiler
  // would then load again at every tween.
  Slot* const slots = slots_.All().data();
  const std::uint32_t* const order = order_.data();
  const std::uint32_t key = slots[order[from]].batch;
  std::size_t k = from;
  std::size_t n = 0;
  for (; k < count && n < kBatch; ++k) {
    const std::uint32_t i = order[k];
    Slot& slot = slots[i];
    if (slot.batch != key) {
      break;
    }
    // A batched tween moves a transform, so it always holds its subject.
    Object* subject = slot.subject.Get();
    if (subject == nullptr || (slot.owner.IsHeld() && !slot.owner.IsAlive())) {
      Retire(i);
      continue;
    }
    // Kept in a local until the tween is sure to stay in the batch. If the loop breaks below, the
    // slot is untouched and Step adds this delta itself, once.
    const float elapsed = slot.elapsed + delta;
    float position = elapsed - slot.delay;
    if (kCounted && position >= Total(slot)) {
      break;
    }
    slot.elapsed = elapsed;
    float fraction = 0.0f;
    if constexpr (kCounted) {
      fraction = LegAt(slot.duration, slot.loops, slot.loopMode, position, false).fraction;
    } else {
      // Within one cycle a batched tween (of positive duration) is at most two legs in, and a
      // hair more after rounding, where LegAt's clamps never bite: its arithmetic is this.
      WrapCycle(slot, position, kMode == LoopMode::BackAndForth ? 2 : 1);
      // Wrapping can leave the position a rounding below 0, which would give a negative fraction.
      // As an example of the lines below, with 2 second legs played back and forth, position 2.5
      // gives 1.25 legs: leg 1 at 0.25, which runs back and so reads 0.75.
      const float legs = std::max(position / slot.duration, 0.0f);
      const int leg = static_cast<int>(legs);
      fraction = legs - static_cast<float>(leg);
      if (RunsBack(kMode, leg)) {
        fraction = 1.0f - fraction;
      }
    }
    batch.progress[n] = fraction;
    batch.members[n] = i;
    batch.targets[n] = &static_cast<SceneObject*>(subject)->transform;
    ++n;
  }
  batch.size = n;
  return k;
}

void TweenEngine::WriteBatch(const Batch& batch, Property property, std::uint8_t axis) {
  const std::size_t n = batch.size;
  // Other properties go through Write, the same path that single steps take.
  if (property != Property::LocalPositionAxis) {
    for (std::size_t j = 0; j < n; ++j) {
      const Slot& slot = slots_[batch.members[j]];
      Write(batch.members[j], Blend(slot.from, slot.to, batch.eased[j]));
    }
    return;
  }
  // The commonest by far (sways, slides, bobs): one number per tween.
  const Slot* const slots = slots_.All().data();
  // The axis is chosen once, outside the loop. The position is read fresh for each tween, so the
  // other two axes keep what earlier tweens wrote in this update.
  const auto write = [&](auto withValue) {
    for (std::size_t j = 0; j < n; ++j) {
      const Slot& slot = slots[batch.members[j]];
      Transform& transform = *batch.targets[j];
      const float value = Blend(slot.from.x, slot.to.x, batch.eased[j]);
      transform.SetLocalPosition(withValue(transform.LocalPosition(), value));
    }
  };
  if (axis == 0) {
    write([](Vec3 v, float x) { return Vec3(x, v.y, v.z); });
  } else if (axis == 1) {
    write([](Vec3 v, float y) { return Vec3(v.x, y, v.z); });
  } else {
    write([](Vec3 v, float z) { return Vec3(v.x, v.y, z); });
  }
}

// Moves one top-level tween by `delta` seconds, in a fixed order: target check, delay, start
// values, wrap, value, end. `elapsed` includes the delay, so the position within the legs is what
// remains after subtracting it.
void TweenEngine::Step(std::uint32_t index, float delta) {
  Slot& slot = slots_[index];
  if (!Alive(slot)) {
    Retire(index);
    return;
  }
  slot.elapsed += delta;
  // Returning before Resolve is what makes the start values those found after the delay.
  if (slot.elapsed < slot.delay) {
    return;
  }
  const std::uint32_t generation = slots_.Generation(index);
  const std::uint64_t birth = slot.birth;
  if (!slot.resolved) {
    Resolve(index);
    if (!SameRun(index, generation, birth)) {
      return;
    }
  }
  // Looked up again because a getter run by Resolve may have started tweens and moved the slots.
  Slot& s = slots_[index];
  float position = s.elapsed - s.delay;
  const bool finished = s.loops != kEndless && position >= Total(s);
  if (s.loops == kEndless) {
    const int legs = s.loopMode == LoopMode::BackAndForth ? 2 : 1;
    const float wraps = WrapCycle(s, position, legs);
    if (wraps > 0.0f && s.motion == Motion::Sequence) {
      // The leg shown last, counted from the new cycle (only its parity matters after a skip).
      int& shown = s.params.timeline.legShown;
      // Example with two legs per cycle: shown leg 1 becomes -1 after one wrap. It is still odd,
      // so it still ran back, and it differs from the new leg 0, so PresentSequence sees the
      // change of leg.
      shown = wraps > 1.0f ? -legs : shown - legs;
    }
  }
  Present(index, position, finished);
  if (!SameRun(index, generation, birth)) {
    return;
  }
  if (finished) {
    Finish(index);
  } else {
    // Chosen after each unfinished step, so a tween's first moving update, with its start values
    // to read, goes through Step and batching begins with the next.
    slots_[index].batch = BatchKeyOf(slots_[index]);
  }
}

// Takes whole cycles off an endless tween's clock and returns how many. With 2 second legs and two
// legs per cycle, position 9 wraps twice and becomes 1, and `elapsed` drops by 8. This keeps the
// clock small, where floats are fine-grained. The negated test also turns away a zero or NaN cycle
// before the division.
float TweenEngine::WrapCycle(Slot& slot, float& position, int legs) {
  const float cycle = slot.duration * static_cast<float>(legs);
  if (!(cycle > 0.0f && position >= cycle)) {
    return 0.0f;
  }
  const float wraps = std::floor(position / cycle);
  slot.elapsed -= wraps * cycle;
  position -= wraps * cycle;
  return wraps;
}

// Shows a tween at a position: a sequence passes it on to its children, another tween writes one
// value and then runs its update callback. The setter may end the tween, hence the check in
// between.
void TweenEngine::Present(std::uint32_t index, float position, bool finished) {
  const Slot& slot = slots_[index];
  if (slot.motion == Motion::Sequence) {
    PresentSequence(index, position, finished);
    return;
  }
  const std::uint32_t generation = slots_.Generation(index);
  const Leg leg = LegAt(slot.duration, slot.loops, slot.loopMode, position, finished);
  Write(index, ValueAt(slot, leg.fraction));
  if (Same(index, generation) && slots_[index].hasUpdate) {
    GuardedCall("update", [&] { HooksOf(index)->onUpdate(); });
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Playing sequences (built in TweenEngineTimeline.cpp)

void TweenEngine::PresentSequence(std::uint32_t index, float position, bool finished) {
  // Shows a sequence at a position by moving its children to the matching time. When the leg has
  // changed, the old leg is played out first, so that children near its end still arrive and
  // complete. Example: a restarting 2 second sequence goes from 1.9 to 0.1 of the next leg;
  // children pass to 2.0, then back to 0, then to 0.1. Children run callbacks, so the run is
  // checked after each pass.
  const std::uint32_t generation = slots_.Generation(index);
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
  // On a leg that runs back the fraction falls from 1 to 0, so this time falls too and the
  // children are passed last to first.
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
    GuardedCall("update", [&] { HooksOf(index)->onUpdate(); });
  }
}

// Moves each child to its own share of the sequence time. Direction matters where children touch
// the same property: going forward the later child writes last, going back the earlier one does,
// which undoes them in reverse.
void TweenEngine::PassChildren(std::uint32_t sequence, float time, bool forward) {
  const std::uint32_t generation = slots_.Generation(sequence);
  const std::uint64_t birth = slots_[sequence].birth;
  std::uint32_t link = forward ? slots_[sequence].firstChild : slots_[sequence].lastChild;
  while (link != 0) {
    const std::uint32_t child = link - 1;
    // Read before the child is driven, so the walk does not depend on what its callbacks do.
    link = forward ? slots_[child].next : slots_[child].previous;
    DriveChild(child, time - slots_[child].timelineStart);
    if (!SameRun(sequence, generation, birth)) {
      return;
    }
  }
}

// Puts a child at a position given outright, not as a step, so a sequence can move it either way.
// Positions outside the child's span are held at its nearer end.
void TweenEngine::DriveChild(std::uint32_t child, float position) {
  const Slot& slot = slots_[child];
  if (!Running(slot)) {
    return;
  }
  if (!Alive(slot)) {
    Retire(child);
    return;
  }
  // Not reached yet and never begun: its start values must wait for the sequence to get there,
  // after earlier children have moved the object.
  if (position < 0.0f && !slot.resolved) {
    return;
  }
  const float total = Total(slot);
  const float shown = std::clamp(position, 0.0f, total);
  // A child resting at either end is not written again, so it does not overwrite a sibling now
  // moving the same property. For a child of 2 seconds starting at 1, sequence times 4 and 5 both
  // read as 2.
  if (slot.resolved && shown == slot.elapsed) {
    return;
  }
  const std::uint32_t generation = slots_.Generation(child);
  if (!slot.resolved) {
    Resolve(child);
    if (!Same(child, generation)) {
      return;
    }
  }
  Slot& s = slots_[child];
  // Completion is tied to arriving at the end from before it; staying there or leaving it
  // backwards does not count.
  const bool reachesEnd = shown >= total && s.elapsed < total;
  s.elapsed = shown;
  Present(child, shown, shown >= total);
  TweenHooks* hooks = HooksOf(child);
  if (reachesEnd && Same(child, generation) && hooks != nullptr && hooks->onComplete) {
    // In place: a placed tween completes again on every pass of a looping sequence.
    GuardedCall("completion", [&] { hooks->onComplete(); });
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Values

void TweenEngine::Resolve(std::uint32_t index) {
  const std::uint32_t generation = slots_.Generation(index);
  const Vec4 current = Read(index);
  if (!Same(index, generation)) {
    return;
  }
  Slot& slot = slots_[index];
  slot.resolved = true;
  slot.state = State::Playing;
  // The ends come in by value, since `to` is both read and overwritten. Example: at 5, given 2,
  // relative and starting at the value, the tween runs from 7 to 5.
  const auto settle = [&slot](Vec4 start, Vec4 target) {
    slot.from = slot.startsAtValue ? target : start;
    slot.to = slot.startsAtValue ? start : target;
  };
  switch (slot.motion) {
    case Motion::Blend:
    case Motion::Jump:
      settle(current, slot.relative ? current + slot.to : slot.to);
      break;
    // A relative turn is multiplied on the right, so it turns about the object's own axes as they
    // stand at the start. Normalizing removes the drift of the product.
    case Motion::Turn:
      settle(current,
             slot.relative ? FromQuat(glm::normalize(ToQuat(current) * ToQuat(slot.to))) : slot.to);
      break;
    case Motion::EulerTurn: {
      const Vec4 start(EulerFromRotation(ToQuat(current)), 0.0f);
      settle(start, slot.relative ? start + slot.to : slot.to);
      // The angles read back from a rotation turn into one a rounding away from it.
      slot.params.turn = {.startRotation = {current.x, current.y, current.z, current.w}};
      break;
    }
    // Leaves early: `to` goes on holding the amount or strength, and speed does not apply.
    case Motion::Punch:
    case Motion::Shake:
      slot.from = current;
      return;
    case Motion::Sequence:
      return;
  }
  // Works out the duration now that the distance is known: 6 units at 3 per second take 2 seconds.
  // Without any distance the duration is 0 and the legs are over at once. A quotient too large for
  // a float gives 0 as well, not an endless wait.
  if (slot.speed > 0.0f) {
    const float distance = slot.motion == Motion::Turn
                               ? AngleBetween(ToQuat(slot.from), ToQuat(slot.to))
                               : glm::length(slot.to - slot.from);
    const float duration = distance / slot.speed;
    slot.duration = std::isfinite(duration) ? NonNegative(duration) : 0.0f;
  }
}

Vec4 TweenEngine::Read(std::uint32_t index) {
  const Slot& slot = slots_[index];
  if (slot.property == Property::Accessor) {
    // Stays zero when the getter throws; the tween then starts from zero.
    Vec4 value(0.0f);
    GuardedCall("getter", [&] { value = HooksOf(index)->read(); });
    return value;
  }
  Object* target = slot.subject.Get();
  if (target == nullptr || slot.property == Property::None) {
    return Vec4(0.0f);
  }
  const Transform& transform = static_cast<SceneObject*>(target)->transform;
  switch (slot.property) {
    case Property::Position:
      return Vec4(transform.Position(), 0.0f);
    case Property::LocalPosition:
      return Vec4(transform.LocalPosition(), 0.0f);
    case Property::PositionAxis:
      return Vec4(transform.Position()[slot.axis], 0.0f, 0.0f, 0.0f);
    case Property::LocalPositionAxis:
      return Vec4(transform.LocalPosition()[slot.axis], 0.0f, 0.0f, 0.0f);
    case Property::Rotation:
      return FromQuat(transform.Rotation());
    case Property::LocalRotation:
      return FromQuat(transform.LocalRotation());
    case Property::LocalScale:
      return Vec4(transform.LocalScale(), 0.0f);
    case Property::None:
    case Property::Accessor:
      break;
  }
  return Vec4(0.0f);
}

// Puts a value on the target. A dead target is checked before the accessor branch, so a setter is
// not called once its object is gone.
void TweenEngine::Write(std::uint32_t index, const Vec4& value) {
  const Slot& slot = slots_[index];
  Object* target = slot.subject.Get();
  if (target == nullptr) {
    return;
  }
  if (slot.property == Property::Accessor) {
    GuardedCall("setter", [&] { HooksOf(index)->write(value); });
    return;
  }
  Transform& transform = static_cast<SceneObject*>(target)->transform;
  switch (slot.property) {
    case Property::Position:
      transform.SetPosition(Vec3(value));
      break;
    case Property::LocalPosition:
      transform.SetLocalPosition(Vec3(value));
      break;
    case Property::PositionAxis:
      // Starts from the current position, so tweens on the other axes of the same object are left
      // as they are.
      transform.SetPosition(WithAxis(transform.Position(), slot.axis, value.x));
      break;
    case Property::LocalPositionAxis:
      transform.SetLocalPosition(WithAxis(transform.LocalPosition(), slot.axis, value.x));
      break;
    case Property::Rotation:
      transform.SetRotation(ToQuat(value));
      break;
    case Property::LocalRotation:
      transform.SetLocalRotation(ToQuat(value));
      break;
    case Property::LocalScale:
      transform.SetLocalScale(Vec3(value));
      break;
    case Property::None:
    case Property::Accessor:
      break;
  }
}

// Turns the linear progress of a leg into the value to write. Besides the slot it needs nothing,
// so it can be asked for progress in either direction and order.
Vec4 TweenEngine::ValueAt(const Slot& slot, float fraction) {
  const float eased = ApplyEase(slot.ease, fraction);
  const bool turns =
      slot.property == Property::Rotation || slot.property == Property::LocalRotation;
  const auto around = [&slot, turns](Vec3 offset) {
    if (offset == Vec3(0.0f)) {
      return slot.from;  // exactly the start, not a rounding of it
    }
    // Offsets of a rotation are Euler degrees turned in the start orientation's own frame; other
    // properties simply add them.
    return turns ? FromQuat(ToQuat(slot.from) * RotationFromEuler(offset))
                 : slot.from + Vec4(offset, 0.0f);
  };
  switch (slot.motion) {
    case Motion::Blend:
      return Blend(slot.from, slot.to, eased);
    case Motion::Turn:
      if (eased == 0.0f || eased == 1.0f) {
        return eased == 0.0f ? slot.from : slot.to;  // a slerp's ends are roundings of these
      }
      // The end stays as given, so the tween ends where setting it would put the transform.
      return FromQuat(glm::slerp(ToQuat(slot.from), glm::normalize(ToQuat(slot.to)), eased));
    case Motion::EulerTurn: {
      // At the end that is the rotation read at the start, that rotation itself.
      if (eased == (slot.startsAtValue ? 1.0f : 0.0f)) {
        const std::array<float, 4>& read = slot.params.turn.startRotation;
        return {read[0], read[1], read[2], read[3]};
      }
      return FromQuat(RotationFromEuler(Vec3(Blend(slot.from, slot.to, eased))));
    }
    case Motion::Punch: {
      const PunchParams& punch = slot.params.punch;
      // The ease bends the timing of the swings here, not their size.
      return around(Vec3(slot.to) * PunchSwing(punch.vibrato, punch.elasticity, eased));
    }
    case Motion::Shake: {
      const ShakeParams& shake = slot.params.shake;
      return around(ShakeOffset(Vec3(slot.to), shake.vibrato, shake.randomness, shake.fadeOut,
                                shake.seed, eased));
    }
    case Motion::Jump: {
      Vec4 point = Blend(slot.from, slot.to, eased);
      // The lift follows the plain fraction while the travel follows the ease, so hops stay evenly
      // timed even when the move speeds up or slows down.
      point.y += JumpLift(slot.params.jump.height, slot.params.jump.hops, fraction);
      return point;
    }
    case Motion::Sequence:
      break;
  }
  return slot.from;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Small checks

bool TweenEngine::Same(std::uint32_t index, std::uint32_t generation) const {
  return slots_.Generation(index) == generation;
}

// Stricter than Same: a restart keeps slot and generation but changes the birth, so this also
// fails when a callback started the tween over.
bool TweenEngine::SameRun(std::uint32_t index, std::uint32_t generation,
                          std::uint64_t birth) const {
  return slots_.Generation(index) == generation && slots_[index].birth == birth;
}

// A reference that was never set does not count as dead, so a tween without an owner lives by its
// subject alone.
bool TweenEngine::Alive(const Slot& slot) {
  return (!slot.subject.IsHeld() || slot.subject.IsAlive()) &&
         (!slot.owner.IsHeld() || slot.owner.IsAlive());
}

// Gives tweens that can be computed together the same key, and 0 to those that must go through
// Step. Accessors and update callbacks are kept out because they would run foreign code between
// the passes, and a zero duration because GatherBatch divides by it. A completion callback is no
// obstacle: a tween due to end leaves the batch first.
std::uint32_t TweenEngine::BatchKeyOf(const Slot& slot) {
  if (slot.state != State::Playing || slot.parent != 0 || slot.motion != Motion::Blend ||
      slot.property == Property::Accessor || slot.property == Property::None || slot.hasUpdate ||
      !(slot.duration > 0.0f)) {
    return 0;
  }
  LoopShape shape = LoopShape::Counted;
  // Counted tweens share one shape in both loop modes, as GatherBatch reads the mode from each
  // slot for them.
  if (slot.loops == kEndless) {
    shape = slot.loopMode == LoopMode::BackAndForth ? LoopShape::EndlessBackAndForth
                                                    : LoopShape::EndlessRestart;
  }
  // Byte by byte, with a set top bit so that no key is 0.
  return 0x80000000u | static_cast<std::uint32_t>(slot.ease) |
         static_cast<std::uint32_t>(slot.property) << 8 | std::uint32_t{slot.axis} << 12 |
         static_cast<std::uint32_t>(shape) << 16 | std::uint32_t{slot.unscaled} << 24;
}

bool TweenEngine::Running(const Slot& slot) {
  return slot.state == State::Waiting || slot.state == State::Playing;
}

TweenHooks* TweenEngine::HooksOf(std::uint32_t index) {
  const std::uint32_t entry = slots_[index].hooks;
  return entry != 0 ? &hooks_[entry - 1] : nullptr;
}

// Playing time of the legs, without the delay: 2 legs of 1.5 seconds give 3. Endless tweens give
// infinity, which no finite position reaches.
float TweenEngine::Total(const Slot& slot) {
  if (slot.loops == kEndless) {
    return std::numeric_limits<float>::infinity();
  }
  return slot.duration * static_cast<float>(slot.loops);
}

}  // namespace platform
