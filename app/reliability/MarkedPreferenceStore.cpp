/*
 * Passes preference calls to the wrapped store and prints a numbered mark for each write. With a
 * writer, the game's side queues marks in the shared Ledger and Heard prints them once their
 * commit is reported; without one, Mark prints at once, or EndGroupAtOnce does when the outermost
 * group ends. Queued marks and commits are matched by number alone, so each write the store will
 * save needs exactly one mark. Both ways can stop in Hold, which waits only the first time.
 */
#include "app/reliability/MarkedPreferenceStore.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/reliability/MarkOutput.h"
#include "app/reliability/RunPhase.h"
#include "app/reliability/StopSignals.h"

namespace app {

MarkedPreferenceStore::MarkedPreferenceStore(std::shared_ptr<platform::PreferenceStore> store,
                                             platform::SqlitePreferenceWriter* writer,
                                             const platform::World& world,
                                             std::optional<int> holdAfter)
    : store_(std::move(store)),
      deferred_(writer != nullptr),
      world_(world),
      ledger_(std::make_shared<Ledger>()) {
  if (holdAfter.has_value() && *holdAfter > 0) {
    // Set before the watch is installed, so Heard can read it on the writer's thread without the
    // lock.
    ledger_->holdAfter = static_cast<std::uint64_t>(*holdAfter);
  }
  if (writer != nullptr) {
    writer->SetWatch([ledger = ledger_](platform::SqlitePreferenceWriter::Stage stage,
                                        std::uint64_t first,
                                        std::uint64_t last) { ledger->Heard(stage, first, last); });
  }
}

int MarkedPreferenceStore::GetInt(std::string_view key, int fallback) const {
  return store_->GetInt(key, fallback);
}

float MarkedPreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return store_->GetFloat(key, fallback);
}

void MarkedPreferenceStore::SetInt(std::string_view key, int value) {
  Marked("save", fmt::format("{}\tint\t{}", key, value), [&] { store_->SetInt(key, value); });
}

void MarkedPreferenceStore::SetFloat(std::string_view key, float value) {
  // The store refuses NaN and keeps what it had: nothing is written.
  if (std::isnan(value)) {
    // A mark here would use up a number that no commit carries, and later marks would go out with
    // the wrong commits.
    store_->SetFloat(key, value);
    return;
  }
  Marked("save", fmt::format("{}\tfloat\t{}", key, value), [&] { store_->SetFloat(key, value); });
}

bool MarkedPreferenceStore::HasKey(std::string_view key) const {
  return store_->HasKey(key);
}

void MarkedPreferenceStore::DeleteKey(std::string_view key) {
  Marked("delete", key, [&] { store_->DeleteKey(key); });
}

void MarkedPreferenceStore::DeleteAll() {
  Marked("delete", "*", [&] { store_->DeleteAll(); });
}

void MarkedPreferenceStore::BeginGroup() {
  ++groupDepth_;
  store_->BeginGroup();
}

void MarkedPreferenceStore::EndGroup() {
  if (groupDepth_ == 0) {
    // An end without a begin goes straight to the store, so groupDepth_ never drops below 0.
    store_->EndGroup();
    return;
  }
  --groupDepth_;
  // An inner end prints nothing; with a writer, the marks wait for Heard whatever the depth.
  if (deferred_ || groupDepth_ > 0) {
    store_->EndGroup();
    return;
  }
  EndGroupAtOnce();
}

template <class WriteIt>
void MarkedPreferenceStore::Marked(std::string_view action, std::string_view what,
                                   const WriteIt& write) {
  // The writer may commit the write before the call returns: its mark must be waiting by then.
  if (deferred_) {
    Mark(action, what);
    write();
    return;
  }
  // With no writer to report a commit, the call's return is the sign that the write is done, so
  // the mark follows it.
  write();
  Mark(action, what);
}

void MarkedPreferenceStore::Mark(std::string_view action, std::string_view what) {
  const std::uint64_t number = ++writes_;
  // Frame and phase are read when the game makes the write, as the commit may be heard frames
  // later.
  const std::uint64_t frame = world_.Time().frameCount;
  std::string fields =
      fmt::format("{}\t{}\t{}\t{}", action, number, RunPhaseName(CurrentRunPhase()), what);
  if (deferred_) {
    const std::lock_guard lock(ledger_->mutex);
    ledger_->pending.push_back({frame, std::move(fields)});
    return;
  }
  if (groupDepth_ > 0) {
    group_.push_back(std::move(fields));
    return;
  }
  MarkOutput::Write(frame, fields);
  if (ledger_->holdAfter == number) {
    ledger_->Hold(frame, number, "committed");
  }
}

void MarkedPreferenceStore::Ledger::Heard(platform::SqlitePreferenceWriter::Stage stage,
                                          std::uint64_t first, std::uint64_t last) {
  using Stage = platform::SqlitePreferenceWriter::Stage;
  const std::uint64_t hold = holdAfter;
  if (stage == Stage::AboutToCommit) {
    // A hold at a write of the transaction but its last lands between its saves: before the
    // commit, so a kill there must leave none of them in the store.
    if (hold != 0 && hold >= first && hold < last) {
      std::uint64_t frame = 0;
      {
        const std::lock_guard lock(mutex);
        // The first test keeps the unsigned subtraction from wrapping. With firstPending 3 and
        // hold 4, the mark is pending[1].
        if (hold >= firstPending && hold - firstPending < pending.size()) {
          frame = pending[hold - firstPending].frame;
        }
      }
      Hold(frame, hold, "uncommitted");
    }
    return;
  }
  if (stage == Stage::Failed) {
    // The marks stay queued, and the commit that later covers their numbers prints them.
    return;
  }
  // Marks are moved out under the lock and printed after it is released, so the game can queue
  // more while the output or a hold takes its time.
  std::vector<Pending> committed;
  {
    const std::lock_guard lock(mutex);
    while (!pending.empty() && firstPending <= last) {
      committed.push_back(std::move(pending.front()));
      pending.pop_front();
      ++firstPending;
    }
  }
  if (committed.empty()) {
    return;
  }
  if (last > first) {
    MarkOutput::Write(committed.front().frame, fmt::format("group\t{}\t{}", first, last));
  }
  for (const Pending& mark : committed) {
    MarkOutput::Write(mark.frame, mark.fields);
  }
  if (hold != 0 && hold == last) {
    Hold(committed.back().frame, last, "committed");
  }
}

void MarkedPreferenceStore::EndGroupAtOnce() {
  const std::uint64_t last = writes_;
  // With writes_ at 5 and three marks in the group, first is 3: a hold at 3 or 4 comes before the
  // store ends the group, one at 5 after it. An empty group gives last + 1, so the range is used
  // only when there are marks.
  const std::uint64_t first = last - group_.size() + 1;
  const std::uint64_t frame = world_.Time().frameCount;
  const std::uint64_t hold = ledger_->holdAfter;
  if (hold != 0 && !group_.empty() && hold >= first && hold < last) {
    ledger_->Hold(frame, hold, "uncommitted");
  }
  store_->EndGroup();
  if (group_.empty()) {
    return;
  }
  MarkOutput::Write(frame, fmt::format("group\t{}\t{}", first, last));
  // The exchange leaves group_ empty for the next group while the loop walks the old marks.
  for (const std::string& fields : std::exchange(group_, {})) {
    MarkOutput::Write(frame, fields);
  }
  if (hold != 0 && hold == last) {
    ledger_->Hold(frame, last, "committed");
  }
}

void MarkedPreferenceStore::Ledger::Hold(std::uint64_t frame, std::uint64_t write,
                                         std::string_view state) {
  if (std::exchange(held, true)) {
    return;
  }
  MarkOutput::Write(frame, fmt::format("hold\t{}\t{}", write, state));
  // A SIGTERM or SIGINT ends the hold, so the program can close as it was asked to.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kHoldSeconds);
  // Short sleeps let a stop request end the wait within about 5 ms; the steady clock keeps changes
  // of the system time from stretching it.
  while (!StopSignals::Asked() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace app
