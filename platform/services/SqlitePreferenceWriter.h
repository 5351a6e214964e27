#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/PreferenceChange.h"
#include "platform/services/SqliteDatabase.h"
#include "platform/services/SqliteStatement.h"

namespace platform {

// Writes the preference store's changes into its file on a thread of its own, so a frame that
// saves only hands them over. The writes are numbered from 1 in the order they were handed over
// and committed in that order: each run of them (one write, or a group) is one transaction,
// synced to the disk (write-ahead log, full sync) before the next starts.
//
// A commit that fails keeps its writes, and every later one, waiting; they are tried again, all
// in one transaction, when a run marked as a retry point arrives (a group's end) or on Retry, so
// a failing or locked disk costs one attempt there, never one per save.
//
// Where there are no threads (WebAssembly in a browser, built without them) the same writes are
// made in the same order as they are handed over, before Write returns.
class SqlitePreferenceWriter {
 public:
  enum class Stage { AboutToCommit, Committed, Failed };
  // Hears, on the writer's thread, each transaction's first and last write number.
  using Watch = std::function<void(Stage, std::uint64_t first, std::uint64_t last)>;

  explicit SqlitePreferenceWriter(SqliteDatabase database);
  // Writes what was handed over, then stops the thread.
  ~SqlitePreferenceWriter();
  SqlitePreferenceWriter(const SqlitePreferenceWriter&) = delete;
  SqlitePreferenceWriter& operator=(const SqlitePreferenceWriter&) = delete;

  // Set before the first write.
  void SetWatch(Watch watch) { watch_ = std::move(watch); }
  // For tests of the failure path: after `commits` successful transactions, the next
  // `failures` attempts fail as a full disk would (then the disk works again).
  void FailAfter(int commits, int failures);

  // The changes, numbered on from the last ones, as one transaction.
  void Write(std::vector<PreferenceChange> changes, bool retryPoint);
  void Retry();
  bool WaitUntilIdle(std::chrono::milliseconds limit);

  // Lines for the log, to be written by the thread that owns the log.
  std::vector<std::string> TakeReports();
  // Why the writes are waiting; empty while they are not.
  std::string Trouble() const;
  bool HasReports() const;
  // How many writes wait after a failure.
  std::size_t Waiting() const;

 private:
  struct Run {
    std::vector<PreferenceChange> changes;
    std::uint64_t first = 0;
    bool retryPoint = false;
  };

  void Loop();
  // Takes the first run of the queue and writes it, unlocked meanwhile; the queue is not empty.
  void HandleNext(std::unique_lock<std::mutex>& lock);
  // Without a thread of its own: writes everything queued, now.
  void WriteQueued();
  void Handle(Run run);
  // Empty, or the failing statement's own error.
  std::string Commit(const std::vector<PreferenceChange>& changes);
  std::string Step(SqliteStatement& statement);
  // Prepared again after a failure: a statement whose table changed under it may not recover.
  void Prepare();
  void Report(std::string line);

  SqliteDatabase database_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
  Watch watch_;
  bool prepareAgain_ = false;

  // The writer thread's own: what failed and waits, from write number waitingFirst_.
  std::vector<PreferenceChange> waiting_;
  std::size_t waitingCount_ = 0;  // waiting_.size(), for other threads (under the mutex)
  std::uint64_t waitingFirst_ = 0;
  int commits_ = 0;
  std::optional<int> failAfter_;
  int failures_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Run> queue_;
  std::uint64_t handedOver_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::string trouble_;
  std::vector<std::string> reports_;

  std::thread thread_;
};

}  // namespace platform
