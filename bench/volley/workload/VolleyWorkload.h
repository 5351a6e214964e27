#pragma once

#include "bench/volley/workload/VolleyConfig.h"
#include "bench/volley/workload/VolleyCounters.h"
#include "bench/volley/workload/VolleyScene.h"
#include "platform/core/World.h"

namespace volley {

// One run of the workload: a world with physics, tweens and an object pool, the course and the
// decor built into it. Construction is the setup; each RunFrame is one 1/60 s frame, with no
// waiting for real time.
class VolleyWorkload {
 public:
  explicit VolleyWorkload(const VolleyConfig& config);
  VolleyWorkload(const VolleyWorkload&) = delete;
  VolleyWorkload& operator=(const VolleyWorkload&) = delete;

  void RunFrame();
  // Runs frames until kFrames have run.
  void RunToEnd();
  int FramesRun() const { return frames_; }
  VolleyCounters Counters() const;

 private:
  static platform::World& Equip(platform::World& world);

  platform::World world_;
  VolleyScene scene_;
  int frames_ = 0;
};

}  // namespace volley
