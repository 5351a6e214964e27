#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace Korvane {
class FinishCapsule;
}  // namespace Korvane

namespace Korvane::Content {

// Coins thrown from each burst capsule to the HUD's money counter: they leave the capsule's
// place on the screen, scatter a little and fly to the counter's coin (or, once the run has
// stopped and the HUD is gone, to the success panel's earnings), where the count-up takes them.
// It watches the capsules burst; no rule reads it. A few coins are kept and reused, so a long
// volley of bursts never builds more.
class CoinFlights : public platform::Component {
 public:
  platform::Ref<platform::UiCanvas> canvas;
  // The coins, children of a rectangle over the whole screen, anchored at its bottom left.
  std::vector<platform::Ref<platform::UiImage>> coins;
  // Where they fly: the first of these that is on screen.
  std::vector<platform::Ref<platform::SceneObject>> targets;
  int coinsPerBurst = 3;
  float seconds = 0.65f;

  void OnStart() override;
  void OnFrame() override;

  // Coins in the air now.
  int Flying() const;

 private:
  struct Flight {
    platform::Vec2 from;
    platform::Vec2 scatter;
    float age = -1.0f;  // below 0: the coin is free
  };

  void Gather();
  // Room for what Gather keeps, made in the scene's first frame, once the level is built.
  void MakeRoom();
  void Throw(const FinishCapsule& capsule);
  void Fly(float step);
  platform::Vec2 TargetPixels() const;

  bool gathered_ = false;
  bool roomMade_ = false;
  std::vector<platform::Ref<FinishCapsule>> capsules_;
  std::vector<bool> burst_;
  std::vector<Flight> flights_;
  std::size_t next_ = 0;
};

}  // namespace Korvane::Content
