#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/Finger.h"
#include "platform/input/InputBackend.h"
#include "platform/input/PointerState.h"

namespace platform {

class TouchInput;

struct InputSettings {
  // While the left button is held, the pointer is one more finger: a mouse drag steers like a
  // finger drag. Turn it off for a backend that already reports its mouse as a touch.
  bool pointerDragIsFinger = true;
};

// The fingers and the pointer, brought up to date once per frame in the input stage (after the
// physics steps, before the per-frame steps) from the backend's events. Register it with
// `world.AddSystem<InputSystem>(backend)` before anything that reads input, the UI included.
// No allocation in a steady frame.
class InputSystem : public WorldSystem {
 public:
  // The touch id of the finger that a pointer drag makes.
  static constexpr std::int64_t kPointerTouchId = std::numeric_limits<std::int64_t>::min();

  explicit InputSystem(std::shared_ptr<InputBackend> backend = nullptr,
                       InputSettings settings = {});

  void SetBackend(std::shared_ptr<InputBackend> backend) { backend_ = std::move(backend); }
  InputSettings settings;

  // In index order; fingers lifted during this frame are still here, with wentUp.
  std::span<const Finger> Fingers() const { return fingers_; }
  const Finger* FindFinger(int index) const;
  const PointerState& Pointer() const { return pointer_; }

  // Raised in the input stage for every finger on the screen, in index order (a finger lifted
  // during the frame gets its last update), but only while at least one TouchInput component
  // runs. Fingers are tracked either way, so turning touch input back on gives no jump.
  Signal<const Finger&> fingerUpdate;
  bool IsTouchInputRunning() const { return runningTouchInputs_ > 0; }

  void DeliverInput(World& world) override;

 private:
  friend class TouchInput;

  void BeginFrame();
  void Apply(const InputEvent& event);
  void TouchDown(std::int64_t touchId, Vec2 position);
  void TouchMove(std::int64_t touchId, Vec2 position);
  void TouchUp(std::int64_t touchId, Vec2 position);
  Finger* FindTouch(std::int64_t touchId);
  int FreeIndex() const;

  std::shared_ptr<InputBackend> backend_;
  std::vector<InputEvent> events_;
  std::vector<Finger> fingers_;  // sorted by index
  PointerState pointer_;
  Vec2 pointerAtFrameStart_{0.0f};
  int runningTouchInputs_ = 0;
};

}  // namespace platform
