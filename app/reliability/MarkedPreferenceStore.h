#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/SqlitePreferenceWriter.h"

namespace app {

// The game's preference store with a mark for every write once it is on the disk: "save", its
// number from 1, the run's phase and the frame when the game made it, the key, the kind and the
// value; a deletion is "delete" with the key ("*" for all). The file store commits on its
// writer thread, so the marks come from there, in commit order, right after each commit: a
// transaction of several writes (a group, or writes that waited after a failure) first marks
// "group" with the numbers of its first and last write. A mark is thus a promise: a kill after
// it finds the write in the file. A store without a writer (in memory) marks each write at once.
//
// After the write numbered `holdAfter` is committed it marks "hold", the number and "committed",
// and the writer waits up to kHoldSeconds, so a kill test can kill the program exactly there; a
// hold at a write of a transaction other than its last comes right before the commit, marked
// "uncommitted" (a kill there falls between the group's saves). The game goes on meanwhile; its
// later writes wait behind the hold.
class MarkedPreferenceStore final : public platform::PreferenceStore {
 public:
  static constexpr int kHoldSeconds = 60;

  MarkedPreferenceStore(std::shared_ptr<platform::PreferenceStore> store,
                        platform::SqlitePreferenceWriter* writer, const platform::World& world,
                        std::optional<int> holdAfter);

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override;
  void EndGroup() override;
  std::string SaveTrouble() const override { return store_->SaveTrouble(); }
  void RetryFailedSaves() override { store_->RetryFailedSaves(); }
  bool WaitForSaves(std::chrono::milliseconds limit) override {
    return store_->WaitForSaves(limit);
  }

 private:
  // The marks of writes not yet committed and the hold, shared with the writer's watch, which
  // may still hear commits while the store this wraps closes after this one has gone.
  struct Ledger {
    struct Pending {
      std::uint64_t frame;
      std::string fields;
    };

    // From the writer's thread.
    void Heard(platform::SqlitePreferenceWriter::Stage stage, std::uint64_t first,
               std::uint64_t last);
    // Marks the hold and waits, once in a run.
    void Hold(std::uint64_t frame, std::uint64_t write, std::string_view state);

    // 0: none asked (writes count from 1).
    std::uint64_t holdAfter = 0;
    bool held = false;
    std::mutex mutex;
    // From write number firstPending on.
    std::deque<Pending> pending;
    std::uint64_t firstPending = 1;
  };

  // Marks `write` (a call of the store) in the order the marks need.
  template <class WriteIt>
  void Marked(std::string_view action, std::string_view what, const WriteIt& write);
  void Mark(std::string_view action, std::string_view what);
  // Marking at once, for a store without a writer.
  void EndGroupAtOnce();

  std::shared_ptr<platform::PreferenceStore> store_;
  const bool deferred_;
  const platform::World& world_;
  std::shared_ptr<Ledger> ledger_;
  std::uint64_t writes_ = 0;
  int groupDepth_ = 0;
  // For a store without a writer: a group's marks until it ends.
  std::vector<std::string> group_;
};

}  // namespace app
