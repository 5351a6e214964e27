// Preference writes per second on the SQLite store as the game uses it: every write its own
// committed, fully synced transaction in a write-ahead log. Reads are measured alongside, as
// they need no sync. The store lives in a fresh temp folder, removed afterwards.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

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

}  // namespace

BENCHMARK_MAIN();
