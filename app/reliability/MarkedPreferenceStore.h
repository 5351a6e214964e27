#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"

namespace app {

// The game's preference store with a mark after every write it has finished (committed, for the
// file store): "save", its number from 1, the run's phase, the key, the kind and the value; a
// deletion is "delete" with the key ("*" for all). The writes of a group are committed only when
// it ends, so their marks wait for that moment, after a "group" mark with the numbers of its
// first and last write. After the write numbered `holdAfter` it marks "hold", the number and
// "committed", and waits up to kHoldSeconds, so a kill test can kill the program exactly there;
// a hold at a write of a group other than its last comes right before the group's commit, marked
// "uncommitted" (a kill there falls between the group's saves).
class MarkedPreferenceStore final : public platform::PreferenceStore {
 public:
  static constexpr int kHoldSeconds = 60;

  MarkedPreferenceStore(std::shared_ptr<platform::PreferenceStore> store,
                        const platform::World& world, std::optional<int> holdAfter);

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override;
  void EndGroup() override;

 private:
  void Mark(std::string_view action, std::string_view what);
  void Emit(std::string_view action, std::string_view what);
  // Marks the hold and waits, once in a run.
  void Hold(int write, std::string_view state);

  std::shared_ptr<platform::PreferenceStore> store_;
  const platform::World& world_;
  std::optional<int> holdAfter_;
  int writes_ = 0;
  int groupDepth_ = 0;
  bool held_ = false;
  std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace app
