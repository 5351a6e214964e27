#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// Says what the HUD's weapon row shows: the name of the weapon tier's gun, the weapon's power as
// the number over the runner's gun shows it (power + 1), and its XP toward the next tier
// ("XP 2/3", "MAX" at the last tier). It reads the runner's numbers and the XP table; it
// rewrites a text only when its number changes.
class WeaponCaption : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> powerText;
  platform::Ref<platform::TextLabel> xpText;
  platform::Ref<platform::TextLabel> gunText;
  std::vector<std::string> gunNames;  // by tier

  void OnLateFrame() override;

  // The texts for those numbers; no target is the last tier (or a table without one).
  static std::string PowerText(float power);
  static std::string XpText(float xp, std::optional<float> target);

 private:
  std::optional<float> power_;
  std::optional<float> xp_;
  std::optional<int> level_;
  std::optional<int> gunLevel_;
};

}  // namespace Korvane::Content
