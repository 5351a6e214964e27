#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A move-only callable kept inside the object itself: storing one never allocates, and calling
// it costs one indirect call. A callable larger than `Capacity` bytes does not compile; capture
// pointers or references instead of containers. Tween callbacks and accessors use it so that
// starting a tween allocates nothing.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT: "no callback" converts implicitly

  template <class F, class Stored = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Stored, InlineFunction> &&
                                     std::is_invocable_r_v<R, Stored&, Args...>>>
  InlineFunction(F&& callable) {  // NOLINT: lambdas convert implicitly
    static_assert(sizeof(Stored) <= Capacity, "callable too large: capture less or by pointer");
    static_assert(alignof(Stored) <= alignof(std::max_align_t), "callable over-aligned");
    static_assert(std::is_nothrow_move_constructible_v<Stored>, "callable must move noexcept");
    ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
    ops_ = &kOps<Stored>;
  }

  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  // Calling an empty function is a programmer error.
  R operator()(Args... args) { return ops_->call(storage_, std::forward<Args>(args)...); }

  void Reset() {
    if (ops_ != nullptr) {
      ops_->destroy(storage_);
      ops_ = nullptr;
    }
  }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };

  template <class Stored>
  static constexpr Ops kOps = {
      [](void* self, Args&&... args) -> R {
        return (*static_cast<Stored*>(self))(std::forward<Args>(args)...);
      },
      [](void* to, void* from) {
        ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
        static_cast<Stored*>(from)->~Stored();
      },
      [](void* self) { static_cast<Stored*>(self)->~Stored(); },
  };

  void TakeFrom(InlineFunction& other) {
    if (other.ops_ != nullptr) {
      other.ops_->move(storage_, other.storage_);
      ops_ = std::exchange(other.ops_, nullptr);
    }
  }

  alignas(std::max_align_t) unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace platform
