/*
 * Polls the store after each late frame until it reports trouble, then logs and shows one notice;
 * the retry at scene unload runs whether or not the player was told.
 */
#include "app/reliability/SaveTroubleNotice.h"

#include <fmt/format.h>

#include "app/devtools/ReloadNotice.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"

namespace app {

std::string SaveTroubleNotice::Message(const std::string& trouble) {
  return fmt::format(
      "Your progress cannot be saved right now ({}). The game keeps it while it runs and saves "
      "it when it can.",
      trouble);
}

void SaveTroubleNotice::AfterLateFrame(platform::World& world, const platform::Clock&) {
  if (told_) {
    return;
  }
  const auto* store = world.FindService<platform::PreferenceStore>();
  if (store == nullptr) {
    return;
  }
  const std::string trouble = store->SaveTrouble();
  if (trouble.empty()) {
    return;
  }
  // Set before showing, so later frames return early and the same trouble is not reported every
  // frame.
  told_ = true;
  world.Log().Warning("Told the player: progress cannot be saved right now ({})", trouble);
  ReloadNotice::Show(world, Message(trouble));
}

void SaveTroubleNotice::OnSceneUnloading(platform::World& world) {
  if (auto* store = world.FindService<platform::PreferenceStore>()) {
    store->RetryFailedSaves();
  }
}

}  // namespace app
