/*
 * Holds a balance row to its CSV form: CsvLine writes it, and FromCsvLine gives back the same row,
 * or none if the line is damaged. The tests share one filled-in row and change a field or a piece
 * of its text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/balance/BalanceRow.h"

namespace app {
namespace {

// The seed is the largest unsigned 64-bit value, which a signed integer or a double could not
// carry exactly. DamagedLineTest looks for the text of the save, outcome, moneyAtLoad and
// levelTime cells, so a change to those here needs a change to its cases.
BalanceRow EveryFieldSet() {
  return {.level = 7,
          .run = 2,
          .save = SaveKind::Carried,
          .seed = 18'446'744'073'709'551'615ULL,
          .outcome = RunOutcome::TimedOut,
          .moneyAtLoad = 1335,
          .shopSpent = 820,
          .moneyEarned = 290,
          .moneyPickups = 15,
          .wheelMultiplier = 1.5f,
          .wheelBonus = 435,
          .rowReached = 7,
          .rowBurst = 6,
          .capsulesBurst = 9,
          .levelTime = 58.25f,
          .fireRate = 0.2f,
          .fireRange = 2.49f,
          .power = 3.0f,
          .weaponTier = 4,
          .tunnelLevel = 2.0f,
          .gatesTaken = 3,
          .gatesMissed = 1,
          .badGatesTaken = 1,
          .obstacleHits = 2,
          .pickups = 4,
          .warnings = 1,
          .errors = 0};
}

TEST(BalanceRowTest, ALineReadsBackAsTheRowItWasWrittenFrom) {
  const BalanceRow row = EveryFieldSet();
  const std::optional<BalanceRow> read = BalanceRow::FromCsvLine(row.CsvLine());
  ASSERT_TRUE(read.has_value()) << row.CsvLine();
  // Comparing the lines covers every written cell at once; the fields below catch a value that was
  // already lost in writing.
  EXPECT_EQ(read->CsvLine(), row.CsvLine());
  EXPECT_EQ(read->seed, row.seed);
  EXPECT_EQ(read->save, SaveKind::Carried);
  EXPECT_EQ(read->outcome, RunOutcome::TimedOut);
  EXPECT_FLOAT_EQ(read->levelTime, 58.25f);
}

TEST(BalanceRowTest, TheHeaderNamesEveryCell) {
  // Commas stand for cells, which works as long as no name or value contains one.
  const auto count = [](const std::string& line) {
    return std::count(line.begin(), line.end(), ',');
  };
  EXPECT_EQ(count(BalanceRow::CsvHeader()), count(EveryFieldSet().CsvLine()));
  // The 31 characters end inside the sixth name, so this pins the order of the first five columns.
  EXPECT_EQ(BalanceRow::CsvHeader().substr(0, 31), "level,run,save,seed,outcome,mon");
}

TEST(BalanceRowTest, AValueThatIsNoNumberIsWrittenAsZero) {
  BalanceRow row = EveryFieldSet();
  row.fireRange = std::numeric_limits<float>::quiet_NaN();
  const std::optional<BalanceRow> read = BalanceRow::FromCsvLine(row.CsvLine());
  // One bad value must not cost the whole row.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->fireRange, 0.0f);
}

// The first `from` in a good line is replaced by `to`.
struct DamagedCase {
  const char* name;
  std::string from;
  std::string to;
};

class DamagedLineTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLineTest, IsNoRow) {
  std::string line = EveryFieldSet().CsvLine();
  const std::size_t at = line.find(GetParam().from);
  // Guards the replace: given npos it would throw instead of failing with a clear message.
  ASSERT_NE(at, std::string::npos);
  line.replace(at, GetParam().from.size(), GetParam().to);
  EXPECT_FALSE(BalanceRow::FromCsvLine(line).has_value()) << line;
}

// 58.25 is written with three decimals, hence "58.250". "58.2x" begins with a valid number, so a
// reader that stops at the first bad character would wrongly take it.
INSTANTIATE_TEST_SUITE_P(Lines, DamagedLineTest,
                         ::testing::Values(DamagedCase{"ACellMissing", ",carried,", ","},
                                           DamagedCase{"ACellTooMany", ",carried,", ",carried,x,"},
                                           DamagedCase{"AWordForANumber", "1335", "lots"},
                                           DamagedCase{"ANumberCutShort", "58.250", "58.2x"},
                                           DamagedCase{"AnUnknownSave", "carried", "borrowed"},
                                           DamagedCase{"AnUnknownOutcome", "timed_out", "won"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
