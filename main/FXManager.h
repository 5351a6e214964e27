#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/render/ParticleSystem.h"

namespace Korvane::Main {

// The registry of named feedbacks: the feedback players on this object and below, by the name
// of the object each sits on. Registers as CORE.FX. The map is built once, at creation, from
// the active objects in depth-first order; players added, renamed or activated later are not
// seen. It refers to the players; the scene owns them.
class FXManager : public platform::Component {
 public:
  using FeedbackMap = std::map<std::string, platform::Ref<platform::FeedbackPlayer>, std::less<>>;

  platform::Ref<platform::ParticleSystem> GlobalVFX;
  FeedbackMap list;

  // A second player with a name already in the map fails the creation step with an error
  // naming it; the players after it are left out.
  void OnCreate() override;

  // The map as built at creation, never rebuilt (the game is always in play).
  const FeedbackMap& UpdateList() const { return list; }
  const FeedbackMap& List() const { return UpdateList(); }

  // Plays the player of that name; throws MissingFeedback, naming it, when the map has none
  // (or its player has since been destroyed).
  void Play(std::string_view name) const;
};

// Plays a named feedback through the registry in CORE.FX; throws MissingFeedback when there is
// no live registry or it lacks the name.
void PlayFeedback(std::string_view name);
// The same for a feedback that only dresses a gameplay rule up: a missing one is a warning
// naming it, and the rule goes on.
void PlayFeedbackOrWarn(std::string_view name);

}  // namespace Korvane::Main
