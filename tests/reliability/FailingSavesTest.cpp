#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "ProgramProcess.h"
#include "ScratchFolder.h"
#include "app/devtools/ReloadNotice.h"
#include "app/reliability/SaveTroubleNotice.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/TextLabel.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A store in memory whose disk, as far as the game can tell, stopped taking writes.
class TroubledStore final : public platform::PreferenceStore {
 public:
  int GetInt(std::string_view key, int fallback) const override {
    return values_.GetInt(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return values_.GetFloat(key, fallback);
  }
  void SetInt(std::string_view key, int value) override { values_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { values_.SetFloat(key, value); }
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  void DeleteKey(std::string_view key) override { values_.DeleteKey(key); }
  void DeleteAll() override { values_.DeleteAll(); }
  std::string SaveTrouble() const override { return trouble; }
  void RetryFailedSaves() override { ++retries; }

  std::string trouble;
  int retries = 0;

 private:
  platform::MemoryPreferenceStore values_;
};

TEST(SaveTroubleNotice, TellsThePlayerOnceAndRetriesWhenALevelEnds) {
  platform::testing::TestWorld world;
  auto store = std::make_shared<TroubledStore>();
  world.SetService<platform::PreferenceStore>(store);
  SaveTroubleNotice& notice = world.AddSystem<SaveTroubleNotice>();

  world.Step(3);
  EXPECT_EQ(ReloadNotice::Find(world), nullptr);
  store->trouble = "database or disk is full";
  world.Step();
  const platform::TextLabel* shown = ReloadNotice::Find(world);
  ASSERT_NE(shown, nullptr);
  EXPECT_THAT(shown->text, HasSubstr("cannot be saved"));
  EXPECT_TRUE(notice.Told());
  world.Step(10);
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Warning), 1u);

  const int before = store->retries;
  notice.OnSceneUnloading(world);
  EXPECT_EQ(store->retries, before + 1);
}

// The program on a disk that stops taking writes after the first two: the run goes on from the
// values in memory, so the level won is not played again and its money is kept; the player is
// told once.
TEST(FailingSaves, TheRunGoesOnWithItsProgress) {
  const std::filesystem::path folder = testing::ScratchFolder("failing-saves");
  testing::ProgramProcess program(
      "--headless --steer sine --frames 20000 --play-levels 2 --marks --fail-saves-after 2 "
      "--data-dir '" +
      folder.string() + "'");
  const testing::ProgramProcess::Ended run = program.Finish();
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("level 1 loaded: money 0"));
  EXPECT_THAT(run.output, HasSubstr("level 2 loaded: money "));
  EXPECT_THAT(run.output, Not(HasSubstr("level 2 loaded: money 0\n")));
  EXPECT_THAT(run.output, HasSubstr("Told the player"));
  EXPECT_EQ(run.output.find("Told the player"), run.output.rfind("Told the player"));
  EXPECT_THAT(run.output, Not(HasSubstr("not an error")));
}

// The last level a save can reach (the level-up holds at the int's end): every report of the
// program counts from it without overflow, with the number the HUD shows.
TEST(LastLevel, AtTheIntsEndIsPlayedAndReportedAsItIs) {
  const std::filesystem::path folder = testing::ScratchFolder("last-level");
  {
    platform::SqlitePreferenceStore store{platform::DataFolder(folder)};
    store.SetInt("LastLevel", std::numeric_limits<int>::max());
  }
  testing::ProgramProcess program("--headless --steer sine --frames 4000 --marks --data-dir '" +
                                  folder.string() + "'");
  const testing::ProgramProcess::Ended run = program.Finish();
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("level 2147483647 loaded"));
  EXPECT_THAT(run.output, Not(HasSubstr("-2147483648")));
}

}  // namespace
}  // namespace app
