#include "bench/volley/workload/RunnerMotion.h"

#include "platform/core/SceneObject.h"

namespace volley {

void RunnerMotion::OnCreate() {
  start_ = Owner().transform.LocalPosition();
}

void RunnerMotion::OnPhysicsStep() {
  ++steps_;
  // From the start rather than by increments, so that rounding never builds up.
  platform::Vec3 position = start_;
  position.z = static_cast<float>(start_.z + stepDistance * static_cast<double>(steps_));
  Owner().transform.SetLocalPosition(position);
}

}  // namespace volley
