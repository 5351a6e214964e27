#pragma once

#include <cstdint>

#include "content/EarningsLabel.h"
#include "economy/SpinWheel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

// The claim, shown before it is made: pressing the wheel's claim button stops the wheel, coins
// fly from the bonus line to the level's earnings, which count up by the bonus, and only then
// the wheel's own claim runs (it saves the money with the bonus and loads the next level).
// Both buttons stop answering meanwhile. Timed in unscaled seconds.
class BonusClaim : public platform::Component {
 public:
  platform::Ref<Tools::SpinWheel::SpinWheel> wheel;
  platform::Ref<platform::Button> claim;
  platform::Ref<platform::Button> refuse;
  platform::Ref<EarningsLabel> earnings;
  platform::Ref<platform::TextLabel> earningsText;
  // The coins that fly, and from where to where (screen objects, placed by their pivots).
  std::vector<platform::Ref<platform::UiImage>> coins;
  platform::Ref<platform::SceneObject> from;
  platform::Ref<platform::SceneObject> to;
  float seconds = 1.0f;

  // What the claim button calls.
  void Claim();
  void OnFrame() override;

  bool Claiming() const { return age_ >= 0.0f; }

 private:
  void Show(float t);

  float age_ = -1.0f;
  std::int64_t earned_ = 0;
  std::int64_t bonus_ = 0;
};

}  // namespace Korvane::Content
