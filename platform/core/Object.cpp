#include "platform/core/Object.h"

namespace platform {

Object::~Object() {
  MarkDestroyed();
  if (liveness_ != nullptr) {
    liveness_->freed = true;
    if (liveness_->watchers == 0) {
      delete liveness_;
    }
  }
}

Liveness* Object::AcquireLiveness() {
  if (liveness_ == nullptr) {
    liveness_ = new Liveness{destroyed_ ? nullptr : this, 0};
  }
  return liveness_;
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  if (liveness_ != nullptr) {
    liveness_->target = nullptr;
  }
}

}  // namespace platform
