#pragma once

#include <string>

#include "platform/core/WorldSystem.h"

namespace app {

// Tells the player, once in a run, on the screen and in the log, that progress is not reaching
// the disk (the game plays on from its values in memory), and asks the store to write again
// what waits when a level ends (its scene unloads).
class SaveTroubleNotice final : public platform::WorldSystem {
 public:
  static std::string Message(const std::string& trouble);

  void AfterLateFrame(platform::World& world, const platform::Clock& clock) override;
  void OnSceneUnloading(platform::World& world) override;

  bool Told() const { return told_; }

 private:
  bool told_ = false;
};

}  // namespace app
