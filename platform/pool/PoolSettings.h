#pragma once

namespace platform {

// What a pool does with an instance that comes back to it.
enum class ReturnStyle {
  // Deactivated at the scene root: no moments, routines or contacts until it is spawned again.
  Deactivate,
  // Left active at the scene root, moved down to `parkHeight` (x and z kept). Handing it out
  // again touches no activation, but its per-frame moments keep running while it waits.
  // Warm-up instances are made at park height side by side, a unit apart in rows of 64 from the
  // template's own spot: a physics broadphase tree degenerates into a chain on a pile of
  // colliders that share one point.
  Park,
};

struct PoolSettings {
  ReturnStyle returnStyle = ReturnStyle::Deactivate;
  float parkHeight = -1000.0f;
};

// How many instances of one template a pool has made and where they are now.
struct PoolCounts {
  int created = 0;  // ever, since the scene was loaded
  int out = 0;      // spawned and not returned, still alive
  int idle = 0;     // waiting in the pool
};

}  // namespace platform
