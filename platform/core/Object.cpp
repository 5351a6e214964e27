/*
 * An object and its references share one liveness block; whichever goes last deletes it.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Object() : liveness_(new Liveness{this, 0}) {}

Object::~Object() {
  MarkDestroyed();
  liveness_->freed = true;
  if (liveness_->watchers == 0) {
    delete liveness_;
  }
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  liveness_->target = nullptr;
}

}  // namespace platform
