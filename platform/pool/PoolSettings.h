#pragma once

namespace platform {

// What a pool does with an instance that comes back to it.
enum class ReturnStyle {
  // Deactivated at the scene root: no moments, routines or contacts until it is spawned again.
  Deactivate,
  // Left active at the scene root, moved down to `parkHeight` (x and z kept). Handing it out
  // again touches no activation, but its per-frame moments keep running while it waits.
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
