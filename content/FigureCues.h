#pragma once

#include <cstdint>

#include "combat/WeaponController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/CharacterAnimator.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

// Tells the figure's animator how the run goes (FigureClips' parameters), read from the runner
// as it is, so that no rule of play has to know about the figure: whether it runs, at what
// speed, whether it was thrown back (its z fell while running), whether a shot just left and
// whether the run has stopped.
class FigureCues : public platform::Component {
 public:
  platform::Ref<PlayerController::PlayerControllerSM> player;
  platform::Ref<WeaponController> weapon;
  platform::Ref<platform::CharacterAnimator> animator;
  // The speed at which the run clip plays at its own pace; faster runs stride faster.
  float strideSpeed = 3.0f;
  // The pace of the run clip while the runner circles a wide tunnel on its wall.
  float tunnelPace = 0.8f;
  // How long a shot's kick lasts.
  float recoilSeconds = 0.12f;

  void OnFrame() override;

 private:
  void FollowShots(const WeaponController& gun, float frameTime);

  float lastZ_ = 0.0f;
  bool wasRunning_ = false;
  bool wasGoingBack_ = false;
  std::uint32_t shotsSeen_ = 0;
  bool shotsCounted_ = false;
  float sinceShot_ = 0.0f;
};

}  // namespace Korvane::Content
