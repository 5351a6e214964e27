/*
 * Boots the whole game on a save or a remote config holding one bad value, and checks that the
 * game falls back, warns, and leaves the other saved keys alone. Each case writes the Baseline()
 * save through the game's own store, plants the bad value by raw SQL or a JSON file, starts a
 * level and takes one Reading. It then starts the run, waits for the saves, and reads the database
 * through a connection of its own. The comparison of saved keys comes after the game has been torn
 * down, from strings collected while it ran.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "ScratchFolder.h"
#include "SteeredGame.h"
#include "economy/FinishSlotMultiplier.h"
#include "economy/UpgradeButton.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/services/DataFolder.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "player/PlayerControllerSM.h"

namespace app {
namespace {

using Korvane::Main::CORE;
using Korvane::Main::GameStates;

// Where the bad value comes from: a value in the saved store (an SQL literal, so any SQLite type
// goes in), a value of the data folder's remote_config.json (a JSON literal), that whole file,
// or a write the running game is asked to make.
enum class Source { Saved, Remote, RemoteFile, GameWrite };

// What the game makes of the key, read from the booted game.
enum class Reading {
  Level,
  Money,
  Tutorial,
  Sound,
  Vibration,
  Fps,
  // The marker and the row are read from different objects and can fall back differently: a saved
  // row of 50 puts the marker at row 0, while the player's best row becomes 9.
  BestMarker,
  BestRow,
  FireRate,
  FireRange,
  FireRateLevel,
  FireRangeLevel,
  StoreCensor,
  Debugger,
  BoolExample,
  StringExample,
  ListExample,
  FireRatePrice,
  FireRatePrices,
  FireRateValue,
  FireRangePrice,
  FireRangeValue,
  // For cases that check only the warnings, the errors and the save. Read() gives an empty string,
  // which matches an empty expected value.
  Nothing,
};

// One row of the tables below. The pointers refer to string literals, so a row can be copied
// freely.
struct BadValue {
  // Serves as the test name and names the scratch folder, so it must be unique and made of
  // letters, digits or underscores.
  const char* name;
  Source source;
  // The preference key or the JSON key. Rows that supply a whole file leave it empty.
  const char* key;
  // Pasted in as it stands, so text brings its own quotes: 'three' for SQL, \"yes\" for JSON. A
  // game write ignores it, because the test always writes NaN there.
  const char* literal;
  Reading reading;
  // The reading with the documented fallback.
  const char* expected;
  // A fragment of the warning; empty where the documented fallback is quiet.
  const char* warning;
  // What the store holds for the key once the level has started ("type|value"); empty: exactly
  // what was written, as the game leaves a bad value alone until it writes the key itself.
  const char* storedAfter = "";
};

// GoogleTest finds this by the argument's namespace and prints the case name in a failure. Without
// it the struct would be shown as raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) {
  *out << value.name;
}

using Saved = std::variant<int, float>;

// A player's save a few levels in: every key the game keeps, each with a value the bad ones
// must not disturb.
const std::map<std::string, Saved>& Baseline() {
  // The C++ type of each value decides how it is stored: an int becomes an SQLite integer and a
  // float a real. Writing 1 where 1.0f is meant would change the type the game finds. The map is
  // built once, on first use.
  static const std::map<std::string, Saved> kBaseline{
      {"LastLevel", 2},        {"Money", 50},
      {"TutorialFinished", 1}, {"Sound", 1},
      {"Vibration", 1},        {"FPS", 1},
      {"HIGH_SCORE", 3},       {"HIGH_SCORE.POSITIONZ", 100.5f},
      {"FIRE RATE", 0.4f},     {"FIRE RATE_Level", 1},
      {"FIRE RANGE", 1.15f},   {"FIRE RANGE_Level", 1},
  };
  return kBaseline;
}

// A connection separate from the game's store, so the test can plant values the store's own
// setters could not write and can see what is really in the table.
class Database {
 public:
  explicit Database(const std::filesystem::path& file) {
    // Opened without the create flag, so the preference store must have made the file first.
    sqlite3_open_v2(file.c_str(), &raw_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~Database() { sqlite3_close_v2(raw_); }
  // The destructor closes the handle; a copy would close the same one a second time.
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Returns whether the whole statement succeeded. The null error argument means that SQLite's
  // message is not passed on.
  bool Run(const std::string& sql) {
    return sqlite3_exec(raw_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // "type|value" of a key, "absent" without one.
  std::string Stored(const std::string& key) {
    sqlite3_stmt* statement = nullptr;
    // Asks SQLite for the storage type as well, because 1, 1.0 and '1' are different values to the
    // game even where their text looks alike.
    sqlite3_prepare_v2(raw_, "SELECT typeof(value), value FROM preferences WHERE key = ?1", -1,
                       &statement, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key, so the binding does not depend
    // on the caller's string.
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string stored = "absent";
    // No row means the key is missing, which stays "absent" and is thus told apart from a stored
    // empty text, shown as "text|". The length is checked before the text is read, because SQLite
    // gives a null pointer for an empty blob. A float of 0.4 is kept as the double
    // 0.4000000059604645; cast back to float it prints as 0.4 and matches the expected text.
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // A float as the shortest text that reads back to it, as the game's float keys hold them.
      stored =
          sqlite3_column_type(statement, 1) == SQLITE_FLOAT
              ? fmt::format("{}|{}", type, static_cast<float>(sqlite3_column_double(statement, 1)))
              : fmt::format("{}|{}", type,
                            sqlite3_column_bytes(statement, 1) > 0
                                ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))
                                : "");
    }
    // Ends the statement only after the result has been formatted, since the column pointers stop
    // being valid here.
    sqlite3_finalize(statement);
    return stored;
  }

 private:
  sqlite3* raw_ = nullptr;
};

// Spells a bool the way the expected column of the tables does.
std::string Text(bool value) {
  return value ? "true" : "false";
}

// Finds an upgrade button by its upgrade name. The search includes inactive objects, so a button
// on a hidden panel is found too. Returns null when none matches.
const Korvane::Tools::UpgradeSystem::UpgradeButton* Button(platform::World& world,
                                                           std::string_view name) {
  for (const auto* button :
       world.FindComponentsInScene<Korvane::Tools::UpgradeSystem::UpgradeButton>(
           platform::Search::IncludeInactive)) {
    if (button->upgradeName() == name) {
      return button;
    }
  }
  return nullptr;
}

// The row of the finish area whose spot the best-row marker stands at.
std::string MarkerRow() {
  const Korvane::FinishSlotMultiplier* finish = Korvane::FinishSlotMultiplier::instance.Get();
  if (finish == nullptr || !finish->highScoreTable) {
    return "no marker";
  }
  const float z = finish->highScoreTable->transform.LocalPosition().z;
  for (int row = 0; row < Korvane::FinishSlotMultiplier::kRowCount; ++row) {
    // The floats are compared exactly, so the marker must stand on a row's own spot. Anywhere else
    // it is reported by its z, which then shows up in the failure message.
    if (Korvane::FinishSlotMultiplier::Row(row).localZ == z) {
      return fmt::format("row {}", row);
    }
  }
  return fmt::format("z {}", z);
}

// Turns one value of the booted game into text that can be compared with the table. The game data,
// the player and, for the upgrade readings, both buttons must exist, so call it only once the
// level has started. Floats print as the shortest text that reads back to them: 0.5f gives "0.5"
// and 1.0f gives "1".
std::string Read(Reading reading, platform::World& world) {
  const Korvane::Main::GameData& data = *CORE::DATA;
  const auto& player = *Korvane::PlayerController::PlayerControllerSM::instance;
  const auto* rate = Button(world, "FIRE RATE");
  const auto* range = Button(world, "FIRE RANGE");
  switch (reading) {
    case Reading::Level:
      return fmt::format("{}", CORE::LEVELMANAGER->currentLevel);
    case Reading::Money:
      return fmt::format("{}", data.Money());
    case Reading::Tutorial:
      return Text(data.TutorialFinished());
    case Reading::Sound:
      return Text(data.Sound());
    case Reading::Vibration:
      return Text(data.Vibration());
    case Reading::Fps:
      return Text(data.FPS());
    case Reading::BestMarker:
      return MarkerRow();
    case Reading::BestRow:
      return fmt::format("{}", player.highScore);
    case Reading::FireRate:
      return fmt::format("{}", player.fireRate);
    case Reading::FireRange:
      return fmt::format("{}", player.fireRange);
    case Reading::FireRateLevel:
      return fmt::format("{}", rate->Level());
    case Reading::FireRangeLevel:
      return fmt::format("{}", range->Level());
    case Reading::StoreCensor:
      return Text(data.StoreCensor());
    case Reading::Debugger:
      return Text(data.Debugger());
    case Reading::BoolExample:
      return Text(data.RemoteBoolExample());
    case Reading::StringExample:
      return data.RemoteStringExample();
    case Reading::ListExample:
      try {
        // The list is converted when it is asked for, so malformed text shows itself as an
        // exception here. For those rows the exception is the documented result, and the catch
        // turns it into a text the table can expect.
        return fmt::format("{}", fmt::join(data.RemoteListExample(), "*"));
      } catch (const std::invalid_argument&) {
        return "format error";
      }
    case Reading::FireRatePrice:
      // cost() and value() give the numbers for the button's present level, which the baseline
      // save sets to 1 for both upgrades.
      return fmt::format("{}", rate->cost());
    case Reading::FireRatePrices:
      return fmt::format("{}", fmt::join(rate->UpgradeData->PricesPerLevel(), "*"));
    case Reading::FireRateValue:
      return fmt::format("{}", rate->value());
    case Reading::FireRangePrice:
      return fmt::format("{}", range->cost());
    case Reading::FireRangeValue:
      return fmt::format("{}", range->value());
    case Reading::Nothing:
      return "";
  }
  // Reached only for a value that is no enumerator. The switch has no default, so a compiler can
  // warn when a new Reading lacks its case.
  return "";
}

// Long enough for any healthy disk; the wait ends as soon as the writes are done.
constexpr std::chrono::milliseconds kLongWait{30000};

class BadData : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadData, GivesTheSafeFallbackAndKeepsTheRestOfTheSave) {
  const BadValue& bad = GetParam();
  const std::filesystem::path folder = testing::ScratchFolder(bad.name);
  const std::filesystem::path file = folder / platform::SqlitePreferenceStore::kFileName;
  {
    // The inner block ends the store's life before the bad value is planted, so that step does not
    // share the file with a store still at work.
    platform::SqlitePreferenceStore store(platform::DataFolder::Locate(folder));
    for (const auto& [key, value] : Baseline()) {
      if (const int* whole = std::get_if<int>(&value)) {
        store.SetInt(key, *whole);
      } else {
        store.SetFloat(key, std::get<float>(value));
      }
    }
  }
  // Stays empty unless the bad value goes into the save, and is used only in that case.
  std::string written;
  if (bad.source == Source::Saved) {
    // Replaces the row through SQL, because the store's typed setters could not put a text or a
    // blob under a number's key.
    Database database(file);
    ASSERT_TRUE(database.Run(
        fmt::format("INSERT OR REPLACE INTO preferences (key, value) VALUES ('{}', {})", bad.key,
                    bad.literal)));
    // Read back from the table and not taken from the literal, so that it has the same
    // "type|value" form as the later check: 'three' becomes "text|three".
    written = database.Stored(bad.key);
  } else if (bad.source == Source::Remote || bad.source == Source::RemoteFile) {
    // The doubled braces print as single ones, giving {"StoreCensor": "yes"}. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before the game
    // boots.
    std::ofstream(folder / platform::LayeredRemoteConfig::kFileName)
        << (bad.source == Source::Remote ? fmt::format("{{\"{}\": {}}}", bad.key, bad.literal)
                                         : std::string(bad.literal));
  }

  std::string reading;
  // Declared outside the game's block because it is compared after the game is gone.
  std::map<std::string, std::string> storedAtStart;
  {
    testing::SteeredGame game(folder);
    platform::World& world = game.World();
    // An assertion, since every later step reads objects that exist only in a started level.
    ASSERT_TRUE(game.StartLevel());
    // A NaN the game itself tries to save. The key is not excused from the comparison below, so
    // the baseline's 0.4 has to survive the attempt.
    if (bad.source == Source::GameWrite) {
      world.FindService<platform::PreferenceStore>()->SetFloat(
          bad.key, std::numeric_limits<float>::quiet_NaN());
    }
    // Taken before the run goes on, so that play cannot change the value first.
    reading = Read(bad.reading, world);

    // The bot shops (the money buys nothing) and starts the run; the save is read as it stands.
    for (int i = 0; i < 600 && CORE::DATA->GameState() == GameStates::PreGame; ++i) {
      game.Frame();
    }
    const GameStates running = CORE::DATA->GameState();
    // A run may open in the tutorial or go straight into the game, so both states count. Still
    // being in PreGame after 600 frames fails the case.
    ASSERT_TRUE(running == GameStates::Tutorial || running == GameStates::OnGame);
    // What the game saved so far, on the disk.
    ASSERT_TRUE(world.FindService<platform::PreferenceStore>()->WaitForSaves(kLongWait));
    Database database(file);
    // Collects the values while the game still runs, so what the coming 300 frames save does not
    // count.
    for (const auto& [key, value] : Baseline()) {
      storedAtStart[key] = database.Stored(key);
    }
    // Five seconds of the run on whatever the game made of the value.
    for (int i = 0; i < 300; ++i) {
      game.Frame();
    }
    // Covers the log from the boot to the end of the five seconds: a bad value may cause a warning
    // but no error.
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u) << "errors logged";
    // An empty fragment only skips the search. It does not demand that the log holds no warning.
    if (*bad.warning != '\0') {
      EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, bad.warning))
          << "no warning with \"" << bad.warning << "\"";
    }
  }

  EXPECT_EQ(reading, bad.expected);
  for (const auto& [key, value] : Baseline()) {
    // For the planted key the game should have left the value as written, or replaced it with
    // storedAfter. An upgrade level of 100 is expected as "integer|15", while a bad Money text
    // must still be there unchanged.
    if (bad.source == Source::Saved && key == bad.key) {
      EXPECT_EQ(storedAtStart[key], *bad.storedAfter != '\0' ? bad.storedAfter : written)
          << "the bad " << key << " itself";
      // The planted key no longer holds its baseline value, so the comparison below does not apply
      // to it.
      continue;
    }
    // Builds the same "type|value" text as Stored(), so a key that kept its number but changed its
    // type is also reported as lost.
    const std::string kept = std::holds_alternative<int>(value)
                                 ? fmt::format("integer|{}", std::get<int>(value))
                                 : fmt::format("real|{}", std::get<float>(value));
    EXPECT_EQ(storedAtStart[key], kept) << key << " was lost";
  }
}

// The pieces of a 15-level remote list with one bad piece in the middle.
#define LIST_WITH(piece) \
  "\"100*150*" piece "*400*550*750*1000*1250*1500*1800*2100*2400*2700*3000*3300\""

// A value of the wrong type or size gives the key's default, and the default differs by key: text
// under Sound reads as true, under FPS as false. A whole number that is neither 1 nor 0 reads as
// false, so 2 turns Sound off. 99999999999 is past the int limit of 2147483647, and 1e300 fits a
// double but not a float. A fire rate of 0.1 is accepted, although gates stop at 0.2. Only upgrade
// levels are corrected in the save itself.
INSTANTIATE_TEST_SUITE_P(
    SavedValues, BadData,
    ::testing::Values(
        BadValue{"LevelNegative", Source::Saved, "LastLevel", "-5", Reading::Level, "0", "below 0"},
        BadValue{"LevelHuge", Source::Saved, "LastLevel", "99999999999", Reading::Level, "0",
                 "beyond an int"},
        // The level-up holds there: a whole number the game must count on from without overflow.
        BadValue{"LevelAtTheIntsEnd", Source::Saved, "LastLevel", "2147483647", Reading::Level,
                 "2147483647", ""},
        BadValue{"LevelText", Source::Saved, "LastLevel", "'three'", Reading::Level, "0",
                 "not a whole number"},
        BadValue{"LevelFloat", Source::Saved, "LastLevel", "2.5", Reading::Level, "0",
                 "not a whole number"},
        BadValue{"MoneyNegative", Source::Saved, "Money", "-5", Reading::Money, "0", "below 0"},
        BadValue{"MoneyHuge", Source::Saved, "Money", "99999999999", Reading::Money, "0",
                 "beyond an int"},
        BadValue{"MoneyText", Source::Saved, "Money", "''", Reading::Money, "0",
                 "not a whole number"},
        BadValue{"MoneyFloat", Source::Saved, "Money", "12.5", Reading::Money, "0",
                 "not a whole number"},
        BadValue{"MoneyBlob", Source::Saved, "Money", "X'00FF'", Reading::Money, "0",
                 "not a whole number"},
        BadValue{"TutorialTwo", Source::Saved, "TutorialFinished", "2", Reading::Tutorial, "false",
                 "neither 1 nor 0"},
        BadValue{"TutorialNegative", Source::Saved, "TutorialFinished", "-1", Reading::Tutorial,
                 "false", "neither 1 nor 0"},
        BadValue{"TutorialText", Source::Saved, "TutorialFinished", "'yes'", Reading::Tutorial,
                 "false", "not a whole number"},
        BadValue{"SoundTwo", Source::Saved, "Sound", "2", Reading::Sound, "false",
                 "neither 1 nor 0"},
        BadValue{"SoundHuge", Source::Saved, "Sound", "99999999999", Reading::Sound, "true",
                 "beyond an int"},
        BadValue{"SoundText", Source::Saved, "Sound", "'on'", Reading::Sound, "true",
                 "not a whole number"},
        BadValue{"VibrationNegative", Source::Saved, "Vibration", "-7", Reading::Vibration, "false",
                 "neither 1 nor 0"},
        BadValue{"VibrationFloat", Source::Saved, "Vibration", "1.0", Reading::Vibration, "true",
                 "not a whole number"},
        BadValue{"FpsFive", Source::Saved, "FPS", "5", Reading::Fps, "false", "neither 1 nor 0"},
        BadValue{"FpsText", Source::Saved, "FPS", "''", Reading::Fps, "false",
                 "not a whole number"},
        BadValue{"BestRowNegative", Source::Saved, "HIGH_SCORE", "-1", Reading::BestMarker, "row 0",
                 "no finish row"},
        BadValue{"BestRowPastTheLast", Source::Saved, "HIGH_SCORE", "50", Reading::BestMarker,
                 "row 0", "no finish row"},
        BadValue{"BestRowPastTheLastIsTheLast", Source::Saved, "HIGH_SCORE", "50", Reading::BestRow,
                 "9", "past the last row"},
        BadValue{"BestRowNegativeIsTheFirst", Source::Saved, "HIGH_SCORE", "-1", Reading::BestRow,
                 "0", "below 0"},
        BadValue{"BestRowHuge", Source::Saved, "HIGH_SCORE", "99999999999", Reading::BestMarker,
                 "row 0", "beyond an int"},
        BadValue{"BestRowText", Source::Saved, "HIGH_SCORE", "'top'", Reading::BestRow, "0",
                 "not a whole number"},
        BadValue{"BestSpotText", Source::Saved, "HIGH_SCORE.POSITIONZ", "'far'", Reading::Nothing,
                 "", ""},
        BadValue{"FireRateHuge", Source::Saved, "FIRE RATE", "1e300", Reading::FireRate, "0.5",
                 "beyond a float"},
        BadValue{"FireRateText", Source::Saved, "FIRE RATE", "'fast'", Reading::FireRate, "0.5",
                 "not a decimal number"},
        BadValue{"FireRateWhole", Source::Saved, "FIRE RATE", "1", Reading::FireRate, "0.5",
                 "not a decimal number"},
        BadValue{"FireRateZero", Source::Saved, "FIRE RATE", "0.0", Reading::FireRate, "0.5",
                 "not a time above 0"},
        BadValue{"FireRateNegative", Source::Saved, "FIRE RATE", "-0.25", Reading::FireRate, "0.5",
                 "not a time above 0"},
        BadValue{"FireRateInfinite", Source::Saved, "FIRE RATE", "9e999", Reading::FireRate, "0.5",
                 "not a time above 0"},
        BadValue{"FireRateBelowTheGates", Source::Saved, "FIRE RATE", "0.1", Reading::FireRate,
                 "0.1", ""},
        BadValue{"FireRangeZero", Source::Saved, "FIRE RANGE", "0.0", Reading::FireRange, "1",
                 "not a time above 0"},
        BadValue{"FireRangeNegativeInfinite", Source::Saved, "FIRE RANGE", "-9e999",
                 Reading::FireRange, "1", "not a time above 0"},
        BadValue{"FireRangeHugeNegative", Source::Saved, "FIRE RANGE", "-1e300", Reading::FireRange,
                 "1", "beyond a float"},
        BadValue{"FireRangeText", Source::Saved, "FIRE RANGE", "'far'", Reading::FireRange, "1",
                 "not a decimal number"},
        BadValue{"FireRateLevelPastTheLast", Source::Saved, "FIRE RATE_Level", "100",
                 Reading::FireRateLevel, "15", "outside 0 .. 15", "integer|15"},
        BadValue{"FireRateLevelNegative", Source::Saved, "FIRE RATE_Level", "-3",
                 Reading::FireRateLevel, "0", "outside 0 .. 15", "integer|0"},
        BadValue{"FireRateLevelHuge", Source::Saved, "FIRE RATE_Level", "99999999999",
                 Reading::FireRateLevel, "0", "beyond an int", "integer|0"},
        BadValue{"FireRangeLevelText", Source::Saved, "FIRE RANGE_Level", "'max'",
                 Reading::FireRangeLevel, "0", "not a whole number", "integer|0"},
        BadValue{"FireRateNaNWrite", Source::GameWrite, "FIRE RATE", "", Reading::Nothing, "",
                 "NaN"}),
    [](const ::testing::TestParamInfo<BadValue>& test) { return test.param.name; });

// A JSON value of the wrong type is refused with a warning and the built-in value is used: a JSON
// array leaves the example list at 1*2*3*3*4. Malformed text inside a string is accepted as text
// and fails only when the list is read. Price and value lists need 15 usable numbers; a price may
// be 0, a value may not. Fallbacks such as 0.4 come from the built-in list and do not appear in
// the planted text. NaN is no JSON, and 1e999 is too large for a double, so both files are ignored
// whole.
INSTANTIATE_TEST_SUITE_P(
    RemoteValues, BadData,
    ::testing::Values(
        BadValue{"StoreCensorEmpty", Source::Remote, "StoreCensor", "\"\"", Reading::StoreCensor,
                 "false", "not a boolean"},
        BadValue{"StoreCensorWord", Source::Remote, "StoreCensor", "\"yes\"", Reading::StoreCensor,
                 "false", "not a boolean"},
        BadValue{"StoreCensorHugeNumber", Source::Remote, "StoreCensor", "99999999999",
                 Reading::StoreCensor, "false", "not a boolean"},
        BadValue{"StoreCensorList", Source::Remote, "StoreCensor", "[true]", Reading::StoreCensor,
                 "false", "not a string, boolean or number"},
        BadValue{"DebuggerNull", Source::Remote, "Debugger", "null", Reading::Debugger, "false",
                 "not a string, boolean or number"},
        BadValue{"DebuggerNegative", Source::Remote, "Debugger", "-1", Reading::Debugger, "false",
                 "not a boolean"},
        BadValue{"BoolExampleEmpty", Source::Remote, "RemoteBoolExample", "\"\"",
                 Reading::BoolExample, "false", "not a boolean"},
        BadValue{"StringExampleObject", Source::Remote, "RemoteStringExample", "{}",
                 Reading::StringExample, "Text from remote", "not a string, boolean or number"},
        BadValue{"ListExampleEmpty", Source::Remote, "RemoteListExample", "\"\"",
                 Reading::ListExample, "format error", ""},
        BadValue{"ListExampleEmptyPiece", Source::Remote, "RemoteListExample", "\"1**2\"",
                 Reading::ListExample, "format error", ""},
        BadValue{"ListExampleHuge", Source::Remote, "RemoteListExample", "\"99999999999\"",
                 Reading::ListExample, "format error", ""},
        BadValue{"ListExampleList", Source::Remote, "RemoteListExample", "[1, 2]",
                 Reading::ListExample, "1*2*3*3*4", "not a string, boolean or number"},
        BadValue{"PricesEmpty", Source::Remote, "FireRatePrices", "\"\"", Reading::FireRatePrice,
                 "150", "not a usable number"},
        BadValue{"PricesWord", Source::Remote, "FireRatePrices", LIST_WITH("lots"),
                 Reading::FireRatePrice, "150", "not a usable number"},
        BadValue{"PricesNegative", Source::Remote, "FireRatePrices", LIST_WITH("-250"),
                 Reading::FireRatePrice, "150", "not a usable number"},
        BadValue{"PricesHuge", Source::Remote, "FireRatePrices", LIST_WITH("99999999999"),
                 Reading::FireRatePrice, "150", "not a usable number"},
        BadValue{"PricesEmptyPiece", Source::Remote, "FireRatePrices", LIST_WITH(""),
                 Reading::FireRatePrice, "150", "not a usable number"},
        BadValue{"PricesZeroKept", Source::Remote, "FireRatePrices", LIST_WITH("0"),
                 Reading::FireRatePrices,
                 "100*150*0*400*550*750*1000*1250*1500*1800*2100*2400*2700*3000*3300", ""},
        BadValue{"PricesTooFew", Source::Remote, "FireRatePrices", "\"1*2\"",
                 Reading::FireRatePrice, "150", "entries for the 15 levels"},
        BadValue{"PricesNumber", Source::Remote, "FireRangePrices", "7", Reading::FireRangePrice,
                 "180", "entries for the 15 levels"},
        BadValue{"ValuesNaN", Source::Remote, "FireRateValues",
                 "\"0.45*nan*0.36*0.33*0.31*0.29*0.275*0.26*0.25*0.24*0.23*0.22*0.215*0.21*0.2\"",
                 Reading::FireRateValue, "0.4", "not a usable number"},
        BadValue{"ValuesInfinite", Source::Remote, "FireRateValues",
                 "\"0.45*inf*0.36*0.33*0.31*0.29*0.275*0.26*0.25*0.24*0.23*0.22*0.215*0.21*0.2\"",
                 Reading::FireRateValue, "0.4", "not a usable number"},
        BadValue{"ValuesHuge", Source::Remote, "FireRangeValues",
                 "\"1.15*1e39*1.45*1.6*1.75*1.85*1.95*2.05*2.15*2.2*2.25*2.3*2.38*2.44*2.5\"",
                 Reading::FireRangeValue, "1.3", "not a usable number"},
        BadValue{"ValuesZero", Source::Remote, "FireRateValues",
                 "\"0.45*0*0.36*0.33*0.31*0.29*0.275*0.26*0.25*0.24*0.23*0.22*0.215*0.21*0.2\"",
                 Reading::FireRateValue, "0.4", "not a usable number"},
        BadValue{"ValuesNegative", Source::Remote, "FireRangeValues",
                 "\"1.15*-1.3*1.45*1.6*1.75*1.85*1.95*2.05*2.15*2.2*2.25*2.3*2.38*2.44*2.5\"",
                 Reading::FireRangeValue, "1.3", "not a usable number"},
        BadValue{"ValuesEmpty", Source::Remote, "FireRangeValues", "\"\"", Reading::FireRangeValue,
                 "1.3", "not a usable number"},
        BadValue{"FileWithNaN", Source::RemoteFile, "", "{\"StoreCensor\": NaN}",
                 Reading::StoreCensor, "false", "is ignored"},
        BadValue{"FileWithHugeNumber", Source::RemoteFile, "", "{\"StoreCensor\": 1e999}",
                 Reading::StoreCensor, "false", "is ignored"},
        BadValue{"FileNotAnObject", Source::RemoteFile, "", "[\"StoreCensor\", true]",
                 Reading::StoreCensor, "false", "not an object"},
        BadValue{"FileEmpty", Source::RemoteFile, "", "", Reading::StoreCensor, "false",
                 "is ignored"}),
    [](const ::testing::TestParamInfo<BadValue>& test) { return test.param.name; });

}  // namespace
}  // namespace app
