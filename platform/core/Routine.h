#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"
#include "platform/core/RoutineFrameStore.h"

namespace platform {

// What a routine waits for when it suspends. Await one of these inside a routine:
//   co_await NextFrame{};  co_await WaitSeconds{0.5f};  co_await EndOfFrame{};
//   co_await OtherRoutine();   // runs the other routine inline until it ends
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
  float seconds = 0.0f;  // game time: slowed and paused by the time scale
};
struct WaitUnscaledSeconds {
  float seconds = 0.0f;  // real time, ignoring the time scale
};

enum class RoutineWait : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, UnscaledTime };

// A frame-stepped routine: a C++20 coroutine that a component starts with StartRoutine. Until
// it is started the Routine object owns the coroutine; after that the world's scheduler does.
class Routine {
 public:
  struct promise_type;
  using Handle = coroutine::coroutine_handle<promise_type>;

  struct promise_type {
    // Wait state lives on the outermost routine; nested routines point at it.
    promise_type* root = this;
    Handle leaf;          // on the root: the innermost routine to resume
    Handle continuation;  // on a nested routine: the routine awaiting it
    // On the root: the leaf changed (a nested routine started or ended) and is to run on in
    // the same step. The scheduler resumes it, rather than one coroutine resuming another
    // directly, which on some targets (WebAssembly without tail calls) grows the stack.
    bool resumeLeaf = false;
    RoutineWait wait = RoutineWait::None;
    float waitSeconds = 0.0f;
    std::exception_ptr failure;  // on the root: what ended the routine early

    // Frames are recycled by the running world, so starting a routine in a warm game does
    // not allocate.
    static void* operator new(std::size_t size) { return RoutineFrameStore::Allocate(size); }
    static void operator delete(void* frame) noexcept { RoutineFrameStore::Free(frame); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutine::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Finish {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle finished) noexcept {
          promise_type& p = finished.promise();
          if (p.continuation && !p.root->failure) {
            p.root->leaf = p.continuation;
            p.root->resumeLeaf = true;
          }
        }
        void await_resume() noexcept {}
      };
      return Finish{};
    }
    void return_void() {}
    void unhandled_exception() { root->failure = std::current_exception(); }

    auto await_transform(NextFrame) { return Suspend{*root, RoutineWait::NextFrame, 0.0f}; }
    auto await_transform(EndOfFrame) { return Suspend{*root, RoutineWait::EndOfFrame, 0.0f}; }
    auto await_transform(WaitSeconds w) { return Suspend{*root, RoutineWait::GameTime, w.seconds}; }
    auto await_transform(WaitUnscaledSeconds w) {
      return Suspend{*root, RoutineWait::UnscaledTime, w.seconds};
    }
    struct Nested;
    Nested await_transform(Routine&& nested);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // Hands the coroutine over (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }
  bool IsValid() const { return static_cast<bool>(handle_); }

 private:
  struct Suspend {
    promise_type& root;
    RoutineWait wait;
    float seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(coroutine::coroutine_handle<>) noexcept {
      root.wait = wait;
      root.waitSeconds = seconds;
    }
    void await_resume() noexcept {}
  };
  explicit Routine(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }

  Handle handle_;
};

// Runs a nested routine inline: it starts at once and the awaiting routine continues when it
// ends (in the same step if it never waits).
struct Routine::promise_type::Nested {
  Routine child;
  bool await_ready() noexcept { return !child.handle_; }
  void await_suspend(Handle parent) noexcept {
    promise_type& c = child.handle_.promise();
    c.root = parent.promise().root;
    c.continuation = parent;
    c.root->leaf = child.handle_;
    c.root->resumeLeaf = true;
  }
  void await_resume() noexcept {}
};

inline Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& nested) {
  return Nested{std::move(nested)};
}

// Identifies a started routine; stays valid (and harmless) after the routine has ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace platform
