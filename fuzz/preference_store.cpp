// The saved progress over whatever bytes lie in preferences.db: the input is the file. Opening
// never fails the game (a damaged file is moved aside, an unusable one leaves the values in
// memory), every key reads, and a write that reports no error is there when the file is
// opened again.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/ScratchFolder.h"
#include "main/PreferenceKeys.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"

namespace {

namespace Keys = Korvane::Main::PreferenceKeys;

constexpr std::string_view kKeys[] = {
    Keys::kLastLevel, Keys::kMoney, Keys::kTutorialFinished, Keys::kSound,
    Keys::kVibration, Keys::kFPS,   Keys::kHighScore,        Keys::kHighScorePositionZ};
constexpr int kMoney = 4321;
constexpr float kPlace = 12.5f;

void ReadEveryKey(const platform::SqlitePreferenceStore& store) {
  for (const std::string_view key : kKeys) {
    store.GetInt(key, 0);
    store.GetFloat(key, 0.0f);
    store.HasKey(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  folder.Empty();
  folder.Write(platform::SqlitePreferenceStore::kFileName, fuzz::AsText(data, size));
  const platform::DataFolder dataFolder(folder.Path());

  platform::testing::TestWorld world;
  bool saved = false;
  {
    platform::SqlitePreferenceStore store(dataFolder);
    ReadEveryKey(store);
    const std::size_t errors = world.Log().Count(platform::LogLevel::Error);
    store.SetInt(Keys::kMoney, kMoney);
    store.SetFloat(Keys::kHighScorePositionZ, kPlace);
    // Whatever the file does, the run keeps what it saved.
    fuzz::Require(store.GetInt(Keys::kMoney, 0) == kMoney, "a write reads back in its run");
    fuzz::Require(store.GetFloat(Keys::kHighScorePositionZ, 0.0f) == kPlace,
                  "a float write reads back in its run");
    // The writer's failures are logged once the writes are done.
    store.WaitForSaves(std::chrono::seconds(20));
    const bool failed = world.Log().Count(platform::LogLevel::Error) != errors;
    saved = !failed && store.IsPersistent() && !store.IsReadOnly() && store.SaveTrouble().empty();
  }
  if (saved) {
    const platform::SqlitePreferenceStore again(dataFolder);
    fuzz::Require(again.GetInt(Keys::kMoney, 0) == kMoney,
                  "a saved write is there after reopening");
    ReadEveryKey(again);
  }
  return 0;
}
