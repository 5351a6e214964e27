#pragma once

#include <cstdint>

namespace platform {

// Shared between an object and every reference watching it. Allocated with the object, so that
// the first reference taken to it (often in the middle of play: a tween, a contact) allocates
// nothing; freed when both the object and its last watcher are gone. Single-threaded by design:
// counts are plain integers.
struct Liveness {
  void* target = nullptr;  // the object while it lives, null once it is destroyed
  std::uint32_t watchers = 0;
  bool freed = false;  // the object's memory is gone too; the last watcher deletes the block
};

// Base of everything the world owns and others refer to: scene objects and components.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False from the moment the object is destroyed (its memory may still be valid until the
  // end of the frame; references report it as gone at once).
  bool IsAlive() const { return !destroyed_; }

  Liveness* AcquireLiveness() const { return liveness_; }

 protected:
  void MarkDestroyed();

 private:
  Liveness* liveness_ = nullptr;
  bool destroyed_ = false;
};

}  // namespace platform
