#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace Korvane::Content {

// The music under the game: the bank's loop played again at the start of each of its turns,
// counted in unscaled time since the world began, so a level loaded mid-turn (a new scene, a
// new loop component) waits for the next turn instead of laying a second loop over the first.
// The sound setting silences it with every other sound; it comes back at the next turn.
class MusicLoop : public platform::Component {
 public:
  platform::Ref<platform::FeedbackPlayer> music;
  float loopSeconds = 8.0f;

  void OnFrame() override;

 private:
  std::optional<std::int64_t> turn_;
};

}  // namespace Korvane::Content
