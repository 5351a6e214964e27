/*
 * Three layers share one lookup: PlayFeedbackOrWarn calls PlayFeedback, which finds the registry
 * through CORE::FX and calls Play on it. Both inner layers report a missing feedback by throwing
 * MissingFeedback, and the outermost turns that into a log line.
 */
#include "main/FXManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/CORE.h"
#include "main/MissingFeedback.h"
#include "platform/core/Log.h"

namespace Korvane::Main {

void FXManager::OnCreate() {
  // Registered before the scan, so a duplicate name that throws leaves CORE::FX pointing here with
  // the players gathered so far.
  CORE::FX = this;
  list = FeedbackMap();
  for (platform::FeedbackPlayer* player :
       Owner().FindComponentsInDescendants<platform::FeedbackPlayer>()) {
    const std::string& name = player->Owner().name;
    if (!list.emplace(name, platform::Ref<platform::FeedbackPlayer>(player)).second) {
      throw std::runtime_error(
          fmt::format("feedback name \"{}\" is used twice under the registry '{}'; that player and "
                      "the ones after "
                      "it are left out",
                      name, Owner().name));
    }
  }
}

void FXManager::Play(std::string_view name) const {
  const auto found = list.find(name);
  // The map keeps its entry after a player is destroyed, so finding the name is not enough.
  if (found == list.end() || !found->second.IsAlive()) {
    throw MissingFeedback(name, fmt::format("the feedback registry '{}'", Owner().name));
  }
  found->second->Play();
}

void PlayFeedback(std::string_view name) {
  const FXManager* registry = CORE::FX.Get();
  if (registry == nullptr) {
    throw MissingFeedback(name, "the scene, which has no feedback registry");
  }
  registry->Play(name);
}

void PlayFeedbackOrWarn(std::string_view name) {
  try {
    PlayFeedback(name);
  } catch (const MissingFeedback& missing) {
    platform::LogWarning("{}; the rule goes on without it", missing.what());
  }
}

}  // namespace Korvane::Main
