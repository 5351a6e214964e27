#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SlotList.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Geometry.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenHookPool.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenView.h"

namespace platform {

class SceneObject;
class Transform;
class World;

// The world's tweens: values that move over time toward an end value, all advanced once per
// frame in the animation stage (after the routines, before the late steps). Register it with
// `world.AddSystem<TweenEngine>()` and reach it with `TweenEngine::Of(world)`.
//
// Every tween has a target object: the scene object whose transform it moves, or the object
// given to an accessor tween. A tween whose target (or TweenDef::owner) is destroyed ends
// quietly at its next update without touching it. A tween starts counting at the first update
// after it is made and reads its start values then (after its delay). A scene load ends every
// tween without completing it.
//
// Callbacks may start and kill tweens, this one included. A slot freed by a kill is reused only
// from the next update on, so callbacks never run inside memory that is being replaced.
//
// Costs: slots live in one array with a free list; a steady frame allocates nothing. Starting a
// tween allocates only at a new peak of tweens at once, when the slot array or the hook pool
// doubles (and once per object for its first checked reference). Killing by target, id or all
// scans every slot.
//
// Accessor tweens are the way to animate anything else. A UI or render wrapper is a few lines:
//   TweenHandle FadeImage(TweenEngine& tweens, Image& image, Color to, TweenDef def = {}) {
//     return tweens.AnimateColor(image, [&image] { return image.color; },
//                                [&image](Color c) { image.color = c; }, to, std::move(def));
//   }
// The getter and setter run only while the target lives, so they may capture it by reference.
// They are stored inline (48 bytes of captures at most) and never copied per frame.
class TweenEngine : public WorldSystem {
 public:
  static constexpr std::uint32_t kDefaultSeed = 0x4B6F7276u;

  // `seed` makes shakes that name no seed of their own repeat from run to run.
  explicit TweenEngine(std::uint32_t seed = kDefaultSeed);
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;
  ~TweenEngine() override;

  // The engine registered with the world. Asking a world that has none is a programmer error:
  // it throws, which aborts the engine call that asked (the world logs it).
  static TweenEngine& Of(World& world);

  // --- transforms (the target is the scene object; scale is always local scale)
  TweenHandle Move(SceneObject& object, Vec3 to, TweenDef def = {});
  TweenHandle MoveLocal(SceneObject& object, Vec3 to, TweenDef def = {});
  TweenHandle MoveAxis(SceneObject& object, Axis axis, float to, TweenDef def = {});
  TweenHandle MoveLocalAxis(SceneObject& object, Axis axis, float to, TweenDef def = {});
  // Quaternions always turn the shortest way.
  TweenHandle Rotate(SceneObject& object, Quat to, TweenDef def = {});
  TweenHandle Rotate(SceneObject& object, Vec3 eulerDegrees, RotationPath path, TweenDef def = {});
  TweenHandle RotateLocal(SceneObject& object, Quat to, TweenDef def = {});
  TweenHandle RotateLocal(SceneObject& object, Vec3 eulerDegrees, RotationPath path,
                          TweenDef def = {});
  TweenHandle Scale(SceneObject& object, Vec3 to, TweenDef def = {});

  // --- effects on local values; punches and shakes always end exactly at their start value
  TweenHandle PunchLocalPosition(SceneObject& object, PunchDef punch, TweenDef def = {});
  TweenHandle PunchScale(SceneObject& object, PunchDef punch, TweenDef def = {});
  // The amount is in Euler degrees about the object's own axes.
  TweenHandle PunchLocalRotation(SceneObject& object, PunchDef punch, TweenDef def = {});
  TweenHandle ShakeLocalPosition(SceneObject& object, ShakeDef shake, TweenDef def = {});
  TweenHandle ShakeLocalRotation(SceneObject& object, ShakeDef shake, TweenDef def = {});
  // The ease times the straight line; the hops run evenly in time.
  TweenHandle Jump(SceneObject& object, JumpDef jump, TweenDef def = {});
  TweenHandle JumpLocal(SceneObject& object, JumpDef jump, TweenDef def = {});

  // --- any value through a getter and a setter
  template <class Get, class Set>
  TweenHandle AnimateFloat(Object& target, Get get, Set set, float to, TweenDef def = {});
  template <class Get, class Set>
  TweenHandle AnimateVec2(Object& target, Get get, Set set, Vec2 to, TweenDef def = {});
  template <class Get, class Set>
  TweenHandle AnimateVec3(Object& target, Get get, Set set, Vec3 to, TweenDef def = {});
  template <class Get, class Set>
  TweenHandle AnimateColor(Object& target, Get get, Set set, Color to, TweenDef def = {});

  // --- sequences: `def` gives the delay, loops, time, owner, id and callbacks of the whole;
  // its duration, speed and ease are not used (each placed tween has its own).
  TweenSequence Sequence(TweenDef def = {});
  bool Append(TweenHandle sequence, TweenHandle tween);
  bool Join(TweenHandle sequence, TweenHandle tween);
  bool Insert(TweenHandle sequence, float time, TweenHandle tween);
  bool AppendInterval(TweenHandle sequence, float seconds);

  // --- control. A tween inside a sequence stays active as long as its sequence; it can be
  // killed on its own, and the sequence then leaves it where it is. Killing a sequence kills
  // what it holds.
  bool IsActive(TweenHandle tween) const;
  void Kill(TweenHandle tween, KillMode mode = KillMode::Stop);
  // Plays the tween (or sequence) again from time 0: its delay waits again, its loops count
  // again and it keeps the start values it read when it first began (a punch or shake swings
  // around its rest value). Values are untouched until it moves again, which starts at the next
  // update; safe from its own callbacks. False when the handle is not active, or names a tween
  // inside a sequence (restart the sequence instead).
  bool Restart(TweenHandle tween);
  // Tweens whose target or owner is `target`, inside sequences too. Returns how many ended.
  int KillTweensOf(const Object& target, KillMode mode = KillMode::Stop);
  int KillById(int id, KillMode mode = KillMode::Stop);
  // Tweens started by the callbacks that a completing kill runs are not killed.
  int KillAll(KillMode mode = KillMode::Stop);
  // Tweens running or waiting, sequences and the tweens inside them each counting one.
  std::size_t ActiveCount() const { return active_; }

  // --- looking, for tests and tools: copies of what running tweens do; nothing changes.
  // Empty when the handle is not active.
  std::optional<TweenView> Inspect(TweenHandle tween) const;
  // The running tweens whose target or owner is `target`, inside sequences too, in the order
  // they were made.
  std::vector<TweenView> InspectTweensOf(const Object& target) const;

  // One update by hand (the animation stage calls it with the frame's times).
  void Advance(float frameTime, float unscaledFrameTime);

  void Animate(World& world, const Clock& clock) override;
  void OnSceneUnloading(World& world) override;

 private:
  using Property = TweenChannel;
  using Motion = TweenMotion;
  enum class State : std::uint8_t { Free, Ended, Waiting, Playing };

  // What a motion needs besides its start and end values.
  struct PunchParams {
    int vibrato;
    float elasticity;
  };
  struct ShakeParams {
    int vibrato;
    float randomness;
    std::uint32_t seed;
    bool fadeOut;
  };
  struct JumpParams {
    int hops;
    float height;
  };
  // A sequence's: where the tween placed last starts (Join places there) and the leg it
  // showed last, which tells a new leg from the one still playing.
  struct TimelineParams {
    float lastPlacedAt;
    int legShown;
  };
  // A turn through every angle's: the rotation it read at its start, exactly.
  struct TurnParams {
    std::array<float, 4> startRotation;
  };
  // The member in use is the one of the slot's motion; blends and quaternion turns use none.
  union MotionParams {
    PunchParams punch;
    TurnParams turn;
    ShakeParams shake;
    JumpParams jump;
    TimelineParams timeline;
  };

  // Hot data of one tween. Links are slot numbers (index + 1; 0 is none).
  struct Slot {
    Ref<Object> subject;
    Ref<Object> owner;
    Vec4 from{0.0f};
    Vec4 to{0.0f};  // the given value until the start resolves it; quaternions as x, y, z, w
    float duration = 0.0f;  // a sequence: the length of its timeline
    float speed = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;        // a placed tween: the position last shown, -1 before its start
    float timelineStart = 0.0f;  // a placed tween: where it starts on its sequence's timeline
    MotionParams params{};
    int loops = 1;
    int id = 0;
    std::uint64_t birth = 0;
    std::uint32_t parent = 0;
    std::uint32_t firstChild = 0;
    std::uint32_t lastChild = 0;
    std::uint32_t next = 0;
    std::uint32_t previous = 0;
    std::uint32_t hooks = 0;  // entry in hooks_ + 1; 0: no callbacks and no accessors
    Property property = Property::None;
    Motion motion = Motion::Blend;
    Ease ease = kDefaultEase;
    LoopMode loopMode = LoopMode::Restart;
    State state = State::Free;
    std::uint8_t axis = 0;
    bool relative = false;
    bool startsAtValue = false;
    bool unscaled = false;
    bool resolved = false;
    bool hasUpdate = false;
    bool rewinding = false;  // a restarted sequence: show its tweens at their starts first
    // Not 0: advanced by the batch loop from its next update on (a playing blend of a
    // transform value with no update callback, on its own, of a positive duration, past its
    // delay), in runs of tweens with the same key (see BatchKeyOf). Anything that ends or
    // restarts the tween clears it.
    std::uint32_t batch = 0;
  };

  TweenHandle StartPunch(SceneObject& object, Property property, const PunchDef& punch,
                         TweenDef def);
  TweenHandle StartShake(SceneObject& object, Property property, const ShakeDef& shake,
                         TweenDef def);
  TweenHandle StartJump(SceneObject& object, Property property, const JumpDef& jump, TweenDef def);
  TweenHandle StartAccessor(Object& target, Vec4 given, InlineFunction<Vec4()> read,
                            InlineFunction<void(Vec4)> write, TweenDef def);
  std::uint32_t Allocate(Object* subject, Property property, Motion motion, Vec4 given,
                         TweenDef&& def);
  TweenHandle HandleOf(std::uint32_t index) const;
  // Index of the tween the handle names while it is active; empty otherwise.
  std::optional<std::uint32_t> Find(TweenHandle tween) const;
  bool Place(TweenHandle sequence, TweenHandle tween, float time);
  // Back to the first leg, showing the placed tweens at their starts first if it had begun.
  void RestartTimeline(std::uint32_t index);
  // Kills every running tween made before the call that `matches` accepts; how many it killed.
  template <class Match>
  int KillMatching(KillMode mode, Match matches);

  // The loops of a batched tween, as far as its arithmetic depends on them.
  enum class LoopShape : std::uint8_t { Counted, EndlessRestart, EndlessBackAndForth };
  // Up to kBatch tweens of one batch key from a run.
  static constexpr std::size_t kBatch = 64;
  struct Batch {
    std::array<std::uint32_t, kBatch> members;
    std::array<float, kBatch> progress;
    std::array<float, kBatch> eased;
    std::array<Transform*, kBatch> targets;
    std::size_t size = 0;
  };

  // Advances the run of batched tweens with one key that starts at order_[from], up to the
  // first that is not batched, has another key or ends in this update; returns where the run
  // stopped (`from` itself when its first tween ends now: the ordinary step ends it).
  std::size_t AdvanceBatch(std::size_t from, std::size_t count, float scaled, float unscaled);
  // The clocks of the run: fills `batch` and returns where it stopped.
  template <LoopShape kShape>
  std::size_t GatherBatch(std::size_t from, std::size_t count, float delta, Batch& batch);
  void WriteBatch(const Batch& batch, Property property, std::uint8_t axis);
  void Step(std::uint32_t index, float delta);
  void Present(std::uint32_t index, float position, bool finished);
  void PresentSequence(std::uint32_t index, float position, bool finished);
  void PassChildren(std::uint32_t sequence, float time, bool forward);
  void DriveChild(std::uint32_t child, float position);
  void Resolve(std::uint32_t index);
  Vec4 Read(std::uint32_t index);
  void Write(std::uint32_t index, const Vec4& value);
  static Vec4 ValueAt(const Slot& slot, float fraction);
  void Complete(std::uint32_t index);
  // Ends the tween (and what a sequence holds) at once: its handle reads inactive from here on.
  void Retire(std::uint32_t index);
  void Finish(std::uint32_t index);
  void Recycle();
  void Release(std::uint32_t index);
  TweenView ViewOf(std::uint32_t index) const;

  bool Same(std::uint32_t index, std::uint32_t generation) const;
  // Same tween and not restarted since `birth` was read: a restart gives it a new birth.
  bool SameRun(std::uint32_t index, std::uint32_t generation, std::uint64_t birth) const;
  static bool Alive(const Slot& slot);
  // 0 when the slot cannot be batched (it must be a playing blend of a transform value, on its
  // own, with no update callback and a positive duration); otherwise its ease, value, loop
  // shape and time.
  static std::uint32_t BatchKeyOf(const Slot& slot);
  // Keeps the clock of an endless tween of `legs` legs a cycle within one cycle, so it never
  // loses precision: moves the slot's elapsed time and `position` back by whole cycles; how
  // many it took off.
  static float WrapCycle(Slot& slot, float& position, int legs);
  static bool Running(const Slot& slot);
  static float Total(const Slot& slot);
  // The slot's callbacks and accessors; null when it has none.
  TweenHooks* HooksOf(std::uint32_t index);

  SlotList<Slot> slots_;
  TweenHookPool hooks_;
  std::vector<std::uint32_t> ended_;
  // Slots in the order their tweens were made: the update walks this, so of two tweens on one
  // value the one started later writes last and wins, whichever slot each reuses.
  std::vector<std::uint32_t> order_;
  std::uint64_t nextBirth_ = 1;
  std::uint32_t seed_;
  std::uint32_t shakes_ = 0;
  std::size_t active_ = 0;
  bool advancing_ = false;
};

template <class Get, class Set>
TweenHandle TweenEngine::AnimateFloat(Object& target, Get get, Set set, float to, TweenDef def) {
  return StartAccessor(
      target, Vec4(to, 0.0f, 0.0f, 0.0f),
      [get = std::move(get)]() mutable { return Vec4(get(), 0.0f, 0.0f, 0.0f); },
      [set = std::move(set)](Vec4 v) mutable { set(v.x); }, std::move(def));
}

template <class Get, class Set>
TweenHandle TweenEngine::AnimateVec2(Object& target, Get get, Set set, Vec2 to, TweenDef def) {
  return StartAccessor(
      target, Vec4(to, 0.0f, 0.0f),
      [get = std::move(get)]() mutable { return Vec4(Vec2(get()), 0.0f, 0.0f); },
      [set = std::move(set)](Vec4 v) mutable { set(Vec2(v)); }, std::move(def));
}

template <class Get, class Set>
TweenHandle TweenEngine::AnimateVec3(Object& target, Get get, Set set, Vec3 to, TweenDef def) {
  return StartAccessor(
      target, Vec4(to, 0.0f), [get = std::move(get)]() mutable { return Vec4(Vec3(get()), 0.0f); },
      [set = std::move(set)](Vec4 v) mutable { set(Vec3(v)); }, std::move(def));
}

template <class Get, class Set>
TweenHandle TweenEngine::AnimateColor(Object& target, Get get, Set set, Color to, TweenDef def) {
  return StartAccessor(
      target, to.ToVec4(), [get = std::move(get)]() mutable { return Color(get()).ToVec4(); },
      [set = std::move(set)](Vec4 v) mutable { set(Color::FromVec4(v)); }, std::move(def));
}

}  // namespace platform
