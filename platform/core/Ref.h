#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/MissingReference.h"
#include "platform/core/Object.h"

namespace platform {

// A checked, non-owning reference to a scene object or component. It tells apart three cases
// that game rules depend on: nothing held (IsHeld false), a live target (IsAlive), and a held
// reference whose target was destroyed (IsHeld true, IsAlive false). `T` may be incomplete
// where a Ref is only stored or compared.
//
// Get() is the checked accessor: null when the target is missing. Dereferencing (-> and *)
// never yields null: a missing target throws MissingReference in every build, which aborts
// only the engine call in progress (the world logs it and goes on).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: null converts implicitly, like a pointer
  Ref(T* target) { Reset(target); }   // NOLINT: a pointer converts implicitly
  Ref(T& target) { Reset(&target); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {  // NOLINT
    if (!other.IsAlive() && other.IsHeld()) {
      // Keep "held but dead": share the other's liveness block.
      Adopt(other.liveness_, nullptr);
    }
  }
  Ref(const Ref& other) { Adopt(other.liveness_, other.pointer_); }
  Ref(Ref&& other) noexcept
      : liveness_(std::exchange(other.liveness_, nullptr)),
        pointer_(std::exchange(other.pointer_, nullptr)) {}
  Ref& operator=(const Ref& other) {
    if (this != &other) {
      Liveness* keep = other.liveness_;
      T* pointer = other.pointer_;
      Release();
      Adopt(keep, pointer);
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Release();
      liveness_ = std::exchange(other.liveness_, nullptr);
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ~Ref() { Release(); }

  // The target while it lives; null when nothing is held or the target is gone.
  T* Get() const { return IsAlive() ? pointer_ : nullptr; }
  // The target; throws MissingReference when nothing is held or the target is gone.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return IsAlive(); }

  bool IsAlive() const { return liveness_ != nullptr && liveness_->target != nullptr; }
  // True once a target was assigned, even if it has since been destroyed.
  bool IsHeld() const { return liveness_ != nullptr; }
  void Reset() { Release(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.liveness_ == b.liveness_; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;

  T* Checked() const {
    if (!IsAlive()) {
      ThrowMissingReference(IsHeld());
    }
    return pointer_;
  }

  void Reset(T* target) {
    Release();
    if (target == nullptr) {
      return;
    }
    Object& object = *target;  // T must derive from Object here
    Adopt(object.AcquireLiveness(), target);
  }
  void Adopt(Liveness* liveness, T* pointer) {
    liveness_ = liveness;
    pointer_ = pointer;
    if (liveness_ != nullptr) {
      ++liveness_->watchers;
    }
  }
  void Release() {
    if (liveness_ != nullptr && --liveness_->watchers == 0 && liveness_->freed) {
      delete liveness_;
    }
    liveness_ = nullptr;
    pointer_ = nullptr;
  }

  Liveness* liveness_ = nullptr;
  T* pointer_ = nullptr;
};

}  // namespace platform
