/*
 * Puts a small header in front of each frame and recycles freed blocks through one free list per
 * size class. Allocate records in the header which store the block came from, or null for the
 * heap, so Free needs only the frame pointer, even when another world is current by then. Take and
 * Return count the blocks lent out, which decides whether Close or the last Return deletes the
 * store.
 */
#include "platform/core/RoutineFrameStore.h"

#include <new>

#include "platform/core/World.h"

namespace platform {

namespace {

// In front of each frame: where it goes back to. Its size keeps the frame aligned as the
// heap would.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) FrameHeader {
  RoutineFrameStore* store;
  std::size_t sizeClass;
};

struct FreeBlock {
  void* next;
};

}  // namespace

RoutineFrameStore& RoutineFrameStore::Open() {
  return *new RoutineFrameStore();
}

void RoutineFrameStore::Close() {
  closed_ = true;
  if (outstanding_ == 0) {
    delete this;
  }
}

RoutineFrameStore::~RoutineFrameStore() {
  for (void* block : free_) {
    while (block != nullptr) {
      void* next = static_cast<FreeBlock*>(block)->next;
      ::operator delete(block);
      block = next;
    }
  }
}

void* RoutineFrameStore::Take(std::size_t sizeClass) {
  ++outstanding_;
  if (void* block = free_[sizeClass]) {
    free_[sizeClass] = static_cast<FreeBlock*>(block)->next;
    return block;
  }
  return ::operator new(sizeof(FrameHeader) + (sizeClass + 1) * kStep);
}

void RoutineFrameStore::Return(void* block, std::size_t sizeClass) noexcept {
  --outstanding_;
  if (closed_) {
    ::operator delete(block);
    if (outstanding_ == 0) {
      delete this;
    }
    return;
  }
  // The link overwrites the start of the old header, which is why Free reads the header's fields
  // before it calls this.
  static_cast<FreeBlock*>(block)->next = free_[sizeClass];
  free_[sizeClass] = block;
}

void* RoutineFrameStore::Allocate(std::size_t size) {
  World* world = World::Current();
  RoutineFrameStore* store =
      world != nullptr && size <= kLargest ? &world->Routines().Frames() : nullptr;
  // Sizes 1 to 64 give class 0, 65 to 128 give class 1, and 4096 gives 63, the last list.
  const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kStep;
  void* block =
      store != nullptr ? store->Take(sizeClass) : ::operator new(sizeof(FrameHeader) + size);
  auto* header = new (block) FrameHeader{store, sizeClass};
  return header + 1;
}

void RoutineFrameStore::Free(void* frame) noexcept {
  FrameHeader* header = static_cast<FrameHeader*>(frame) - 1;
  RoutineFrameStore* store = header->store;
  const std::size_t sizeClass = header->sizeClass;
  header->~FrameHeader();
  if (store == nullptr) {
    ::operator delete(header);
    return;
  }
  store->Return(header, sizeClass);
}

}  // namespace platform
