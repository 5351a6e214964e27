#pragma once

#include <vector>

#include "level_objects/MultiplierGate.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// When the runner passes a gate, a short pop over the runner says what changed ("+6 FIRE
// RATE"), green when it helps and red when it hurts: it rises, grows in and fades. It watches
// the level's gates start to sink (which only the runner's passing starts) and reads the value
// the gate handed over; nothing of the run reads it.
class GatePops : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> text;
  float seconds = 1.2f;
  float rise = 120.0f;  // canvas units over the pop's time
  platform::Color helps{0.45f, 1.0f, 0.5f, 1.0f};
  platform::Color hurts{1.0f, 0.38f, 0.34f, 1.0f};

  void OnStart() override;
  void OnFrame() override;

  // The pop on screen now; empty when none is.
  bool Showing() const;

 private:
  struct Watched {
    platform::Ref<Gameplay::Gate::MultiplierGate> gate;
    bool passed = false;
  };

  void Gather();
  // Room for what Gather keeps, made in the scene's first frame, once the level is built.
  void MakeRoom();
  void Pop(const Gameplay::Gate::MultiplierGate& gate);
  void Animate();

  bool gathered_ = false;
  bool roomMade_ = false;
  std::vector<Watched> gates_;
  platform::Vec2 rest_{0.0f};
  float age_ = 0.0f;
  bool showing_ = false;
};

}  // namespace Korvane::Content
