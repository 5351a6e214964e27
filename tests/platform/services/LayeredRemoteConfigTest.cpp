/*
 * Checks how a configuration is built from a defaults file, a user file and a list of key=value
 * overrides, where a later layer replaces an earlier one key by key. The fixture writes the
 * defaults into a temporary folder; a test adds the user file it needs and then builds the config,
 * so the files have to be on disk before Load runs. Bad input is judged from two sides: which
 * value can still be read, and which warnings the TestWorld log recorded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/services/LayeredRemoteConfig.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

using testing::WriteFile;

class LayeredRemoteConfigTest : public ::testing::Test {
 protected:
  // The body runs after the member initialisers, so `defaults` already holds its path here.
  LayeredRemoteConfigTest() {
    WriteFile(defaults, R"({"A": "default", "B": "default", "C": "default",
                           "Flag": false, "Ratio": 2.5, "Count": 3})");
  }

  LayeredRemoteConfig Load(const std::vector<std::string>& overrides = {}) const {
    return LayeredRemoteConfig(defaults, user, overrides);
  }

  testing::TestWorld world;
  // Has to stay above the two paths: members are initialised in declaration order and both call
  // temp.Path().
  testing::TempFolder temp;
  std::filesystem::path defaults = temp.Path() / "defaults.json";
  std::filesystem::path user = temp.Path() / "remote_config.json";
};

TEST_F(LayeredRemoteConfigTest, LaterLayersWin) {
  WriteFile(user, R"({"B": "user", "C": "user", "Flag": true})");
  // An override splits at its first '=', so "D=a=b" gives key D the text "a=b". D is in neither
  // file, which shows that an override can also add a key.
  const LayeredRemoteConfig config = Load({"C=override", "D=a=b"});

  EXPECT_EQ(config.GetText("A"), "default");
  EXPECT_EQ(config.GetText("B"), "user");
  EXPECT_EQ(config.GetText("C"), "override");
  EXPECT_EQ(config.GetText("D"), "a=b");
  EXPECT_TRUE(config.GetBool("Flag", false));
  // JSON numbers are readable as text in their short form: 2.5 gives "2.5" and 3 gives "3", with
  // no decimals added.
  EXPECT_EQ(config.GetText("Ratio"), "2.5");
  EXPECT_EQ(config.GetText("Count"), "3");
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

TEST_F(LayeredRemoteConfigTest, OverridesSetBooleansAsText) {
  // "Empty=" sets the key to empty text, which is different from leaving the key out.
  const LayeredRemoteConfig config = Load({"Flag=1", "Other=false", "Empty="});
  EXPECT_TRUE(config.GetBool("Flag", false));
  // The fallback is the opposite of the expected value, so a lost override would show.
  EXPECT_FALSE(config.GetBool("Other", true));
  EXPECT_EQ(config.GetText("Empty"), "");
}

TEST_F(LayeredRemoteConfigTest, AnAbsentKeyHasNoTextAndAMissingUserFileIsFine) {
  const LayeredRemoteConfig config = Load();
  EXPECT_EQ(config.GetText("Nowhere"), std::nullopt);
  EXPECT_EQ(config.GetText("Nowhere", "fallback"), "fallback");
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

TEST_F(LayeredRemoteConfigTest, AMissingDefaultsFileIsReported) {
  // Without defaults the remaining layers still apply: A comes from the override, and the loss is
  // only logged.
  const LayeredRemoteConfig config(temp.Path() / "absent.json", user, {"A=1"});
  EXPECT_EQ(config.GetText("A"), "1");
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "absent.json is missing"));
}

// The B of a user file nested `depth` objects deep.
std::string NestedUserFile(int depth) {
  // Depth 2 gives {"B": "user", "Deep": {"x": {"x": 1}}}: the loop opens the objects, and the last
  // line closes them plus the outer one.
  std::string text = R"({"B": "user", "Deep": )";
  for (int i = 0; i < depth; ++i) {
    text += R"({"x": )";
  }
  return text + "1" + std::string(static_cast<std::size_t>(depth), '}') + "}";
}

struct UserFile {
  const char* name;
  std::string text;

  // GoogleTest prints parameters through this, so a failure shows the case name and not the text,
  // which runs to about 700,000 characters for the deepest case.
  friend void PrintTo(const UserFile& file, std::ostream* out) { *out << file.name; }
};

class MalformedUserFile : public LayeredRemoteConfigTest,
                          public ::testing::WithParamInterface<UserFile> {};

TEST_P(MalformedUserFile, IsIgnoredWholeWithAWarning) {
  WriteFile(user, GetParam().text);
  const LayeredRemoteConfig config = Load({"C=override"});

  EXPECT_EQ(config.GetText("A"), "default");
  // Several of the texts hold a well-formed "B": "user" ahead of the bad part. Reading "default"
  // proves that nothing is kept from a file that fails later on.
  EXPECT_EQ(config.GetText("B"), "default");
  EXPECT_EQ(config.GetText("C"), "override");
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, user.string()));
}

// AnArray and AText are valid JSON, but their top level is not an object and so has no keys. 1e999
// is valid grammar but exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedUserFile,
    ::testing::Values(UserFile{"CutShort", R"({"B": "user", )"},
                      UserFile{"TrailingText", R"({"B": "user"} trailing)"},
                      UserFile{"NotJson", "not json"}, UserFile{"Empty", ""},
                      UserFile{"AnArray", R"(["B", "user"])"}, UserFile{"AText", "\"B\""},
                      UserFile{"BrokenUtf8", "{\"B\": \"\xff\xfe\"}"},
                      UserFile{"NumberBeyondADouble", R"({"B": "user", "Huge": 1e999})"},
                      UserFile{"Nested100000Deep", NestedUserFile(100000)}),
    [](const ::testing::TestParamInfo<UserFile>& test) { return std::string(test.param.name); });

TEST_F(LayeredRemoteConfigTest, AMalformedWarningNamesTheParseError) {
  WriteFile(user, "{\n  \"B\": \"user\",\n  oops\n}");
  // The result is dropped on purpose: the warning is logged while the config is being built.
  Load();
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "line 3"));
}

TEST_F(LayeredRemoteConfigTest, AValueOfAnotherTypeIsSkippedAlone) {
  // Unlike a malformed file, a null, an object or an array costs only its own key. The three bad
  // values give three warnings, and "Fine" is still taken.
  WriteFile(user, R"({"A": null, "B": {"nested": 1}, "C": [1], "Fine": "yes"})");
  const LayeredRemoteConfig config = Load();
  EXPECT_EQ(config.GetText("A"), "default");
  EXPECT_EQ(config.GetText("B"), "default");
  EXPECT_EQ(config.GetText("C"), "default");
  EXPECT_EQ(config.GetText("Fine"), "yes");
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 3u);
}

TEST_F(LayeredRemoteConfigTest, AnOverrideWithoutAKeyIsIgnored) {
  // One entry has no '=' and the other has an empty key; each gives a warning, and the valid entry
  // after them still counts.
  const LayeredRemoteConfig config = Load({"NoEquals", "=value", "A=ok"});
  EXPECT_EQ(config.GetText("NoEquals"), std::nullopt);
  EXPECT_EQ(config.GetText(""), std::nullopt);
  EXPECT_EQ(config.GetText("A"), "ok");
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 2u);
}

TEST(ShippedRemoteConfig, ParsesWithTheGameSwitchesOff) {
  testing::TestWorld world;
  const std::filesystem::path assets(KORVANE_ASSETS_DIR);
  const LayeredRemoteConfig config(assets / LayeredRemoteConfig::kFileName, {}, {});
  EXPECT_EQ(config.GetText("StoreCensor"), "false");
  EXPECT_EQ(config.GetText("Debugger"), "false");
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u);
}

// A user file that is a FIFO (start-up hung on it) or a link to an endless device (/dev/zero
// grew to gigabytes), or one far larger than a configuration: one warning, the defaults stand.
TEST_F(LayeredRemoteConfigTest, AUserFileThatIsNoRegularFileOrTooLargeIsIgnoredAtOnce) {
  struct Case {
    const char* label;
    void (*make)(const std::filesystem::path& user);
    const char* warning;
  };
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }, "FIFO"},
      {"/dev/zero",
       [](const std::filesystem::path& file) {
         std::filesystem::create_symlink("/dev/zero", file);
       },
       "a device"},
      {"too large",
       [](const std::filesystem::path& file) {
         // The text is valid JSON and 9 characters over the limit once its wrapping is added, so
         // size is the only ground for refusing it.
         WriteFile(file,
                   "{\"B\": \"" + std::string(LayeredRemoteConfig::kMostFileBytes, 'x') + "\"}");
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    // Removes what the previous case left, as mkfifo and create_symlink fail on an existing name.
    // For a link this removes the link, not the device.
    std::filesystem::remove(user);
    // Without this the warnings of earlier cases would add up and the count of 1 would fail from
    // the second case on.
    world.Log().ClearRecent();
    c.make(user);
    const LayeredRemoteConfig config = Load();
    EXPECT_EQ(config.GetText("B"), "default") << c.label;
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 1u) << c.label;
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, c.warning)) << c.label;
  }
}

}  // namespace
}  // namespace platform
