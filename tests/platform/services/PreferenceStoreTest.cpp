// The rules every preference store keeps, checked on the file store and on the test double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

// Gives the typed suite a uniform Open(), here with nothing on disk behind it.
struct MemoryStore {
  std::unique_ptr<PreferenceStore> Open() { return std::make_unique<MemoryPreferenceStore>(); }
};

// Owns the folder its store writes to, so this object has to outlive the store it opens.
struct SqliteStore {
  testing::TempFolder folder;
  std::unique_ptr<PreferenceStore> Open() {
    return std::make_unique<SqlitePreferenceStore>(DataFolder(folder.Path()));
  }
};

// Runs the same tests once for each kind of store. `store` is declared after `kind` because its
// initialiser calls kind.Open(), and so it is also destroyed first, before the folder under it
// goes.
template <class Kind>
class PreferenceStoreTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  Kind kind;
  std::unique_ptr<PreferenceStore> store = kind.Open();
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds);

TYPED_TEST(PreferenceStoreTest, AbsentKeyGivesTheFallback) {
  EXPECT_FALSE(this->store->HasKey("coins"));
  EXPECT_EQ(this->store->GetInt("coins", 7), 7);
  EXPECT_EQ(this->store->GetFloat("coins", 0.5f), 0.5f);
}

TYPED_TEST(PreferenceStoreTest, IntsAndFloatsAreSeparateKinds) {
  PreferenceStore& saved = *this->store;
  saved.SetInt("level", 3);
  EXPECT_TRUE(saved.HasKey("level"));
  EXPECT_EQ(saved.GetInt("level", -1), 3);
  // A read of the wrong kind gives the fallback; the stored 3 is not converted to 3.0.
  EXPECT_EQ(saved.GetFloat("level", -1.0f), -1.0f);

  // A key holds one value of one kind: saving the float replaces the int, so GetInt falls back to
  // -1 afterwards.
  saved.SetFloat("level", 2.0f);
  EXPECT_EQ(saved.GetFloat("level", -1.0f), 2.0f);
  EXPECT_EQ(saved.GetInt("level", -1), -1);
}

TYPED_TEST(PreferenceStoreTest, ExtremeValuesComeBackExactly) {
  constexpr int kInts[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
  constexpr float kFloats[] = {
      -std::numeric_limits<float>::max(),       -0.0f,
      std::numeric_limits<float>::denorm_min(), 0.1f,
      std::numeric_limits<float>::max(),        std::numeric_limits<float>::infinity()};
  PreferenceStore& saved = *this->store;
  for (int value : kInts) {
    saved.SetInt("i", value);
    // The fallback 42 is not among the saved values, so a lost value cannot pass for a saved one.
    EXPECT_EQ(saved.GetInt("i", 42), value);
  }
  for (float value : kFloats) {
    saved.SetFloat("f", value);
    const float back = saved.GetFloat("f", 42.0f);
    EXPECT_EQ(back, value);
    // -0.0f == 0.0f is true, so equality alone would miss a lost sign.
    EXPECT_EQ(std::signbit(back), std::signbit(value));
  }
}

TYPED_TEST(PreferenceStoreTest, NanIsRefusedAndTheOldValueKept) {
  PreferenceStore& saved = *this->store;
  saved.SetFloat("speed", 1.5f);
  // The refused write must leave 1.5 in place, neither clearing the key nor storing the NaN.
  saved.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(saved.GetFloat("speed", 0.0f), 1.5f);
  EXPECT_TRUE(this->world.Log().Contains(LogLevel::Warning, "'speed' not saved"));
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  PreferenceStore& saved = *this->store;
  saved.SetInt("a", 1);
  saved.SetFloat("b", 2.0f);
  saved.SetInt("c", 3);
  saved.DeleteKey("a");
  // Deleting a key that does not exist has no effect on the others.
  saved.DeleteKey("never-set");
  EXPECT_FALSE(saved.HasKey("a"));
  EXPECT_TRUE(saved.HasKey("b"));

  saved.DeleteAll();
  EXPECT_FALSE(saved.HasKey("b"));
  EXPECT_FALSE(saved.HasKey("c"));
  // The store stays usable after DeleteAll, even for a key that was deleted before.
  saved.SetInt("a", 4);
  EXPECT_EQ(saved.GetInt("a", 0), 4);
}

}  // namespace
}  // namespace platform
