#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "app/replays/ReplayFile.h"
#include "platform/services/PreferenceStore.h"

namespace app {

// The preference store of a recorded run: the saved store itself, noting what each key held
// the first time the game touched it, so a replay can start from the same saved values without
// the data folder (whose values the run then changed). A key first touched after everything was
// deleted started empty as far as the run could tell, and is not noted.
class StartingPreferences final : public platform::PreferenceStore {
 public:
  explicit StartingPreferences(std::shared_ptr<platform::PreferenceStore> saved)
      : saved_(std::move(saved)) {}

  const ReplayFile::SavedValues& Found() const { return found_; }

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override { saved_->BeginGroup(); }
  void EndGroup() override { saved_->EndGroup(); }
  std::string SaveTrouble() const override { return saved_->SaveTrouble(); }
  void RetryFailedSaves() override { saved_->RetryFailedSaves(); }
  bool WaitForSaves(std::chrono::milliseconds limit) override {
    return saved_->WaitForSaves(limit);
  }

 private:
  void Note(std::string_view key) const;

  std::shared_ptr<platform::PreferenceStore> saved_;
  // Noting is not a change of the store, so the const reads do it too.
  mutable std::set<std::string, std::less<>> touched_;
  mutable ReplayFile::SavedValues found_;
  bool deletedAll_ = false;
};

}  // namespace app
