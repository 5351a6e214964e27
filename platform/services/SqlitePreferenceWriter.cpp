/*
 * Turns preference changes into SQLite transactions. Write and Retry queue runs under mutex_;
 * Loop, or WriteQueued where there is no thread, takes them out in order through HandleNext, and
 * Handle either commits a run or adds it to the writes that already failed. The database work runs
 * with the mutex released, so callers do not wait for the disk. Results go back through trouble_,
 * waitingCount_ and reports_, which are read under the mutex.
 */
#include "platform/services/SqlitePreferenceWriter.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace platform {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kOwnThread = false;
#else
constexpr bool kOwnThread = true;
#endif

}  // namespace

SqlitePreferenceWriter::SqlitePreferenceWriter(SqliteDatabase database)
    : database_(std::move(database)) {
  Prepare();
  if constexpr (kOwnThread) {
    thread_ = std::thread([this] { Loop(); });
  }
}

SqlitePreferenceWriter::~SqlitePreferenceWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void SqlitePreferenceWriter::Prepare() {
  // Failures stay quiet because this also runs on the writer thread; Step hands the kept message
  // to Commit instead. Assigning finalises the statement held before.
  constexpr auto quiet = SqliteStatement::OnFailure::KeepQuiet;
  upsert_ = SqliteStatement(database_.get(),
                            "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                            quiet);
  erase_ = SqliteStatement(database_.get(), "DELETE FROM preferences WHERE key = ?1", quiet);
  eraseAll_ = SqliteStatement(database_.get(), "DELETE FROM preferences", quiet);
}

void SqlitePreferenceWriter::FailAfter(int commits, int failures) {
  const std::lock_guard lock(mutex_);
  failAfter_ = commits;
  failures_ = failures;
}

void SqlitePreferenceWriter::Write(std::vector<PreferenceChange> changes, bool retryPoint) {
  {
    const std::lock_guard lock(mutex_);
    // Three changes handed over after write 1 get first = 2 and leave handedOver_ at 4, so the
    // next run starts at 5.
    const std::uint64_t first = handedOver_ + 1;
    handedOver_ += changes.size();
    queue_.push_back({std::move(changes), first, retryPoint});
  }
  wake_.notify_one();
  if constexpr (!kOwnThread) {
    WriteQueued();
  }
}

void SqlitePreferenceWriter::Retry() {
  {
    const std::lock_guard lock(mutex_);
    // An empty run uses up no number; it passes through Handle as a retry point and does nothing
    // when no writes are waiting.
    queue_.push_back({{}, handedOver_ + 1, true});
  }
  wake_.notify_one();
  if constexpr (!kOwnThread) {
    WriteQueued();
  }
}

bool SqlitePreferenceWriter::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // True means nothing is queued or being handled, not that everything reached the file: writes
  // kept after a failure do not count here.
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

std::vector<std::string> SqlitePreferenceWriter::TakeReports() {
  const std::lock_guard lock(mutex_);
  return std::exchange(reports_, {});
}

std::string SqlitePreferenceWriter::Trouble() const {
  const std::lock_guard lock(mutex_);
  return trouble_;
}

std::size_t SqlitePreferenceWriter::Waiting() const {
  const std::lock_guard lock(mutex_);
  return waitingCount_;
}

bool SqlitePreferenceWriter::HasReports() const {
  const std::lock_guard lock(mutex_);
  return !reports_.empty();
}

void SqlitePreferenceWriter::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping alone does not end the loop: runs still queued are handled first, and only an empty
    // queue leaves.
    if (queue_.empty()) {
      break;
    }
    HandleNext(lock);
  }
}

void SqlitePreferenceWriter::HandleNext(std::unique_lock<std::mutex>& lock) {
  Run run = std::move(queue_.front());
  queue_.pop_front();
  // Set before the unlock, or WaitUntilIdle could see an empty queue while this run is still being
  // written. The lock must go because Handle takes the same mutex, which is not recursive.
  busy_ = true;
  lock.unlock();
  Handle(std::move(run));
  lock.lock();
  busy_ = false;
  if (queue_.empty()) {
    idle_.notify_all();
  }
}

void SqlitePreferenceWriter::WriteQueued() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    HandleNext(lock);
  }
}

void SqlitePreferenceWriter::Handle(Run run) {
  if (!waiting_.empty()) {
    // Numbers stay contiguous, so waitingFirst_ need not change: if write 5 failed and 6 and 7
    // arrive, the retry covers first = 5 to last = 5 + 3 - 1 = 7.
    waiting_.insert(waiting_.end(), std::make_move_iterator(run.changes.begin()),
                    std::make_move_iterator(run.changes.end()));
    if (!run.retryPoint) {
      const std::lock_guard lock(mutex_);
      waitingCount_ = waiting_.size();
      return;
    }
  } else {
    if (run.changes.empty()) {
      return;
    }
    waiting_ = std::move(run.changes);
    waitingFirst_ = run.first;
  }
  const std::uint64_t first = waitingFirst_;
  const std::uint64_t last = first + waiting_.size() - 1;
  if (watch_) {
    watch_(Stage::AboutToCommit, first, last);
  }
  const std::string problem = Commit(waiting_);
  if (problem.empty()) {
    ++commits_;
    waiting_.clear();
    std::string recovered;
    {
      const std::lock_guard lock(mutex_);
      // Non-empty only after a failure, so recovery is reported once per spell of trouble. Report
      // locks mutex_ itself and so must come after this scope.
      recovered = std::exchange(trouble_, {});
      waitingCount_ = 0;
    }
    if (!recovered.empty()) {
      Report(fmt::format("Preferences: the saves waiting since \"{}\" are written now", recovered));
    }
    if (watch_) {
      watch_(Stage::Committed, first, last);
    }
    return;
  }
  {
    // The report goes with the trouble, so whoever sees the one can log the other.
    const std::lock_guard lock(mutex_);
    if (trouble_.empty()) {
      reports_.push_back(fmt::format(
          "Preferences: saves {} to {} could not be written ({}); the game keeps them in memory "
          "and writes them again later",
          first, last, problem));
    }
    trouble_ = problem;
    waitingCount_ = waiting_.size();
  }
  if (watch_) {
    watch_(Stage::Failed, first, last);
  }
}

std::string SqlitePreferenceWriter::Commit(const std::vector<PreferenceChange>& changes) {
  {
    const std::lock_guard lock(mutex_);
    // With FailAfter(2, 1) and two commits done, the third attempt fails here; commits_ stays 2
    // but failures_ drops to 0, so the fourth goes to the database.
    if (failAfter_.has_value() && commits_ >= *failAfter_ && failures_ > 0) {
      --failures_;
      return "database or disk is full (a failure made on purpose)";
    }
  }
  sqlite3* raw = database_.get();
  // IMMEDIATE takes the write lock now, so a locked database fails here, before a change has run
  // and with nothing to roll back.
  if (sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqlite3_errmsg(raw);
  }
  if (std::exchange(prepareAgain_, false)) {
    // A read inside the transaction loads the schema as it is now, which the statements are
    // then prepared against.
    sqlite3_exec(raw, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    Prepare();
  }
  std::string problem;
  for (const PreferenceChange& change : changes) {
    switch (change.kind) {
      case PreferenceChange::Kind::SetInteger:
        upsert_.BindText(1, change.key);
        upsert_.BindInteger(2, change.integer);
        problem = Step(upsert_);
        break;
      case PreferenceChange::Kind::SetReal:
        upsert_.BindText(1, change.key);
        upsert_.BindReal(2, change.real);
        problem = Step(upsert_);
        break;
      case PreferenceChange::Kind::Erase:
        erase_.BindText(1, change.key);
        problem = Step(erase_);
        break;
      case PreferenceChange::Kind::EraseAll:
        problem = Step(eraseAll_);
        break;
    }
    if (!problem.empty()) {
      break;
    }
  }
  if (problem.empty() && sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    problem = sqlite3_errmsg(raw);
  }
  if (!problem.empty()) {
    // Some errors, such as a full disk, can make SQLite roll back by itself, and a second ROLLBACK
    // would then fail. The message was copied earlier because this call replaces it.
    if (sqlite3_get_autocommit(raw) == 0) {
      sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    prepareAgain_ = true;
  }
  return problem;
}

std::string SqlitePreferenceWriter::Step(SqliteStatement& statement) {
  if (!statement.Ready()) {
    return statement.Problem();
  }
  const int result = statement.Step();
  // The message belongs to this step: read it before the reset, which may set another.
  std::string problem = result == SQLITE_DONE ? std::string() : sqlite3_errmsg(database_.get());
  // One statement serves many changes in a row, and SQLite refuses new bindings on a statement
  // that was stepped but not reset.
  statement.Reset();
  return problem;
}

void SqlitePreferenceWriter::Report(std::string line) {
  const std::lock_guard lock(mutex_);
  reports_.push_back(std::move(line));
}

}  // namespace platform
