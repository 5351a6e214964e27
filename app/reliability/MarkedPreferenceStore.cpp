#include "app/reliability/MarkedPreferenceStore.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/reliability/MarkOutput.h"
#include "app/reliability/RunPhase.h"

namespace app {

MarkedPreferenceStore::MarkedPreferenceStore(std::shared_ptr<platform::PreferenceStore> store,
                                             const platform::World& world,
                                             std::optional<int> holdAfter)
    : store_(std::move(store)), world_(world), holdAfter_(holdAfter) {}

int MarkedPreferenceStore::GetInt(std::string_view key, int fallback) const {
  return store_->GetInt(key, fallback);
}

float MarkedPreferenceStore::GetFloat(std::string_view key, float fallback) const {
  return store_->GetFloat(key, fallback);
}

void MarkedPreferenceStore::SetInt(std::string_view key, int value) {
  store_->SetInt(key, value);
  Mark("save", fmt::format("{}\tint\t{}", key, value));
}

void MarkedPreferenceStore::SetFloat(std::string_view key, float value) {
  store_->SetFloat(key, value);
  // The store refuses NaN and keeps what it had: nothing was written.
  if (!std::isnan(value)) {
    Mark("save", fmt::format("{}\tfloat\t{}", key, value));
  }
}

bool MarkedPreferenceStore::HasKey(std::string_view key) const {
  return store_->HasKey(key);
}

void MarkedPreferenceStore::DeleteKey(std::string_view key) {
  store_->DeleteKey(key);
  Mark("delete", key);
}

void MarkedPreferenceStore::DeleteAll() {
  store_->DeleteAll();
  Mark("delete", "*");
}

void MarkedPreferenceStore::BeginGroup() {
  ++groupDepth_;
  store_->BeginGroup();
}

void MarkedPreferenceStore::EndGroup() {
  if (groupDepth_ == 0 || --groupDepth_ > 0) {
    store_->EndGroup();
    return;
  }
  const int first = writes_ + 1;
  const int last = writes_ + static_cast<int>(pending_.size());
  // A hold at a write of the group but its last lands between the group's saves: before the
  // commit, so a kill there must leave none of them in the store.
  if (holdAfter_.has_value() && *holdAfter_ >= first && *holdAfter_ < last) {
    Hold(*holdAfter_, "uncommitted");
  }
  store_->EndGroup();
  if (pending_.empty()) {
    return;
  }
  MarkOutput::Write(world_.Time().frameCount, fmt::format("group\t{}\t{}", first, last));
  for (const auto& [action, what] : std::exchange(pending_, {})) {
    Emit(action, what);
  }
}

void MarkedPreferenceStore::Mark(std::string_view action, std::string_view what) {
  if (groupDepth_ > 0) {
    pending_.emplace_back(action, what);
    return;
  }
  Emit(action, what);
}

void MarkedPreferenceStore::Emit(std::string_view action, std::string_view what) {
  ++writes_;
  const std::uint64_t frame = world_.Time().frameCount;
  MarkOutput::Write(
      frame, fmt::format("{}\t{}\t{}\t{}", action, writes_, RunPhaseName(CurrentRunPhase()), what));
  if (holdAfter_ == writes_) {
    Hold(writes_, "committed");
  }
}

void MarkedPreferenceStore::Hold(int write, std::string_view state) {
  if (std::exchange(held_, true)) {
    return;
  }
  MarkOutput::Write(world_.Time().frameCount, fmt::format("hold\t{}\t{}", write, state));
  std::this_thread::sleep_for(std::chrono::seconds(kHoldSeconds));
}

}  // namespace app
