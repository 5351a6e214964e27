/*
 * Checks where the data folder is placed and how it is created on disk. The location depends on an
 * explicit path and two environment variables, which ScopedVariable sets for a single case and
 * then restores; creation runs inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/DataFolder.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

// Sets or clears one environment variable for the test and puts it back after.
class ScopedVariable {
 public:
  // The old value is copied into a string before Assign runs, as setenv may invalidate the pointer
  // getenv returned. The name is kept as a bare pointer and has to outlive this object.
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    Assign(value);
  }
  ~ScopedVariable() { Assign(old_); }
  // A copy would put the variable back a second time, perhaps over a newer value.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Assign(const std::optional<std::string>& value) {
    // An empty string is still set as a value; only nullopt removes the variable.
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

struct LocateCase {
  const char* label;
  std::string explicitFolder;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::string expected;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const LocateCase& c, std::ostream* out) {
  *out << c.label;
}

class DataFolderLocate : public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataFolderLocate, ResolvesInOrderOfPrecedence) {
  const LocateCase& c = GetParam();
  // Both guards have to live until Locate has read the environment, so they are named locals and
  // not temporaries.
  const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
  const ScopedVariable home("HOME", c.home);
  EXPECT_EQ(DataFolder::Locate(c.explicitFolder).Path(), std::filesystem::path(c.expected));
}

// An explicit folder is used as it stands, while the other sources get a subfolder added. With
// neither variable set, the result is a relative path.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderLocate,
    ::testing::Values(
        LocateCase{"ExplicitWins", "/games/run", "/xdg", "/home/p", "/games/run"},
        LocateCase{"DataHome", "", "/xdg", "/home/p", "/xdg/korvane"},
        LocateCase{"RelativeDataHomeIgnored", "", "rel/xdg", "/home/p",
                   "/home/p/.local/share/korvane"},
        LocateCase{"EmptyDataHomeIgnored", "", "", "/home/p", "/home/p/.local/share/korvane"},
        LocateCase{"HomeOnly", "", std::nullopt, "/home/p", "/home/p/.local/share/korvane"},
        LocateCase{"NeitherSet", "", std::nullopt, std::nullopt, "korvane"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(DataFolder, CreateMakesMissingParents) {
  const testing::TempFolder temp;
  const DataFolder folder(temp.Path() / "a" / "b");
  EXPECT_TRUE(folder.Create());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
  // Creating a folder that already exists counts as success.
  EXPECT_TRUE(folder.Create());
}

TEST(DataFolder, CreateReportsAFileInTheWay) {
  testing::TestWorld world;
  const testing::TempFolder temp;
  // A plain file where a parent folder is needed makes creation fail, which has to be both
  // returned and logged.
  testing::WriteFile(temp.Path() / "taken", "x");
  EXPECT_FALSE(DataFolder(temp.Path() / "taken" / "korvane").Create());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Cannot create the data folder"));
}

}  // namespace
}  // namespace platform
