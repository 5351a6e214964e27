#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace Korvane::Main {

// The HUD's elements and the settings panel. Registers as CORE.UI; other parts write into its
// elements through that slot.
class UIManager : public platform::Component {
 public:
  // The settings panel moves its elements in this long, all at once.
  static constexpr float kSettingsSeconds = 0.3f;

  platform::Ref<platform::TextLabel> levelText;
  platform::Ref<platform::TextLabel> moneyText;
  platform::Ref<platform::SceneObject> fpsPanel;
  platform::Ref<platform::ScreenRect> circleProgressImage;
  platform::Ref<platform::SceneObject> panelGame;
  platform::Ref<platform::SceneObject> sucsessGame;
  platform::Ref<platform::Toggle> soundToggle;
  platform::Ref<platform::Toggle> vibrationToggle;
  platform::Ref<platform::Toggle> fpsToggle;

  void OnCreate() override;
  // Shows the stored settings on the toggles (without running their wiring) and the money.
  void OnStart() override;

  // Lets go of the settings pause, if the panel held it.
  void OnDestroy() override;

  // Fans the settings out (true, overshooting into place) or folds them in (false, pulling
  // back first). Tweens already moving these elements are not stopped; whichever order they
  // end in within a frame, the elements settle where the latest call sends them. While open the
  // game is paused (GamePause, reason Settings); the moves run on unscaled time.
  void ToggleSettings(bool toggle);
  // Loads the game scene again, which restarts the level from the saved data.
  void ResetGame();
  // Cuts any tween of the progress icon, sets its scale to 1.1 and punches it.
  void DoPunchScaleIcon();
};

}  // namespace Korvane::Main
