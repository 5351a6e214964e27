#pragma once

#include <array>
#include <cstddef>

namespace platform {

// Memory for the coroutine frames of routines, kept by size once a routine ends, so that a warm
// game starts routines without the heap. Each world's routine scheduler opens one. A frame made
// while a world runs comes from that world's store and goes back there when the routine ends; a
// frame made with no world running comes from the heap. A store closed by its scheduler while
// frames of it are still out (an unstarted routine that outlives its world) stays until the last
// one is back.
class RoutineFrameStore {
 public:
  static RoutineFrameStore& Open();
  // The scheduler is done with the store: it goes now, or with its last frame.
  void Close();

  // A routine's frame, from the running world's store.
  static void* Allocate(std::size_t size);
  static void Free(void* frame) noexcept;

 private:
  // Sizes are kept in steps of kStep bytes up to kLargest; larger frames are not kept.
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kLargest = 4096;
  static constexpr std::size_t kClasses = kLargest / kStep;

  RoutineFrameStore() = default;
  ~RoutineFrameStore();
  void* Take(std::size_t sizeClass);
  void Return(void* block, std::size_t sizeClass) noexcept;

  // Singly linked through the first bytes of each free block.
  std::array<void*, kClasses> free_{};
  std::size_t outstanding_ = 0;
  bool closed_ = false;
};

}  // namespace platform
