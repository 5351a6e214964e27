#pragma once

#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace Korvane::Tools {

// Base of a component of which one instance may live at a time. A second one, created while
// the first lives, destroys itself (the component only, not its object) and raises the error
// below from its creation step. A destroyed earlier instance counts as absent.
template <class T>
class Singleton : public platform::Component {
 public:
  static inline platform::Ref<T> Instance;

  static constexpr const char* kDuplicateError = "An instance of this singleton already exists.";

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (Instance.IsAlive() && Instance.Get() != self) {
      GetWorld().DestroyNow(*this);
      throw std::logic_error(kDuplicateError);
    }
    Instance = self;
  }
};

}  // namespace Korvane::Tools
