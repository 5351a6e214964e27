// Preference writes per second on the SQLite store: every write its own committed, fully synced
// transaction in a write-ahead log, made by the store's writer thread. Reads are measured
// alongside, as they need no sync. The store lives in a fresh temp folder, removed afterwards.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/services/SqlitePreferenceStore.h"

namespace {

class BenchFolder {
 public:
  explicit BenchFolder(const char* name)
      : path_(std::filesystem::temp_directory_path() /
              (std::string("korvane-bench-") + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  platform::DataFolder Data() const { return platform::DataFolder(path_); }

 private:
  std::filesystem::path path_;
};

// Writes cycle over this many keys, like a game saving a handful of counters.
constexpr int kKeys = 64;

void BM_PreferenceWriteCommitted(benchmark::State& state) {
  const BenchFolder folder("write");
  platform::SqlitePreferenceStore store(folder.Data());
  std::string keys[kKeys];
  for (int i = 0; i < kKeys; ++i) {
    keys[i] = "Key" + std::to_string(i);
  }
  int value = 0;
  for (auto _ : state) {
    store.SetInt(keys[value % kKeys], value);
    // Until the writer has it on the disk: the cost of a committed write, not of handing it over.
    store.WaitForSaves(std::chrono::seconds(30));
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["persistent"] = store.IsPersistent() ? 1 : 0;
}
// Real time: most of a committed write is waiting for the disk, not the CPU.
BENCHMARK(BM_PreferenceWriteCommitted)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferenceRead(benchmark::State& state) {
  const BenchFolder folder("read");
  platform::SqlitePreferenceStore store(folder.Data());
  std::string keys[kKeys];
  for (int i = 0; i < kKeys; ++i) {
    keys[i] = "Key" + std::to_string(i);
    store.SetInt(keys[i], i);
  }
  int index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[index % kKeys], -1));
    ++index;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferenceRead)->Unit(benchmark::kMicrosecond);

// What a save costs the frame that makes it: each call timed on its own, as the game calls it
// (one save, then the rest of a frame's work), with the median, the 99th percentile and the
// worst call as counters in microseconds. Runs of one pickup save and of a purchase's group.
// With `locked`, another program holds the file's write lock the whole time, so every write
// waits out the busy timeout and fails (on the writer's thread).
void SaveCostOnTheFrame(benchmark::State& state, bool grouped, bool locked = false) {
  const BenchFolder folder(grouped ? "frame-group" : locked ? "frame-locked" : "frame");
  platform::SqlitePreferenceStore store(folder.Data());
  sqlite3* other = nullptr;
  if (locked) {
    sqlite3_open(store.FilePath().c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  std::vector<double> costs;
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (grouped) {
      const platform::PreferenceGroup purchase(store);
      store.SetInt("Money", value);
      store.SetFloat("FIRE RATE", 0.5f);
      store.SetInt("FIRE RATE_Level", value % 8);
    } else {
      store.SetInt("Money", value);
    }
    costs.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    ++value;
  }
  if (other != nullptr) {
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  store.WaitForSaves(std::chrono::seconds(60));
  std::sort(costs.begin(), costs.end());
  const auto at = [&](double share) {
    return costs[std::min(costs.size() - 1,
                          static_cast<std::size_t>(share * static_cast<double>(costs.size())))];
  };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = costs.back();
  state.SetItemsProcessed(state.iterations());
}

void BM_SaveCostOnTheFrame(benchmark::State& state) {
  SaveCostOnTheFrame(state, false);
}
BENCHMARK(BM_SaveCostOnTheFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

void BM_GroupCostOnTheFrame(benchmark::State& state) {
  SaveCostOnTheFrame(state, true);
}
BENCHMARK(BM_GroupCostOnTheFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

void BM_SaveCostOnTheFrameLockedStore(benchmark::State& state) {
  SaveCostOnTheFrame(state, false, true);
}
BENCHMARK(BM_SaveCostOnTheFrameLockedStore)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
