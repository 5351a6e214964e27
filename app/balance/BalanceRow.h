#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace app {

// Where a balance run's save comes from: a new player's (only the level number set), or the one
// the same bot left after playing every level before.
enum class SaveKind { Fresh, Carried };
// How the level went: the runner stopped at a capsule; or it had not stopped when the level's
// time was up; or the level was never played, since the save never got there (a carried save
// behind a level that timed out); or the process playing it failed.
enum class RunOutcome { Finished, TimedOut, NotReached, Failed };

std::string_view SaveKindName(SaveKind kind);
std::string_view RunOutcomeName(RunOutcome outcome);

// One level played once: what the game shows of it, read from the scene when the bot is about
// to claim the wheel. One line of balance.csv.
struct BalanceRow {
  int level = 0;
  int run = 0;
  SaveKind save = SaveKind::Fresh;
  std::uint64_t seed = 0;
  RunOutcome outcome = RunOutcome::Failed;
  int moneyAtLoad = 0;
  int shopSpent = 0;
  // The level's earnings before the wheel, pickups and capsules together.
  int moneyEarned = 0;
  int moneyPickups = 0;
  float wheelMultiplier = 0.0f;
  int wheelBonus = 0;
  // The row of the capsule that stopped the runner, and the highest row with a burst capsule;
  // -1 for none.
  int rowReached = -1;
  int rowBurst = -1;
  int capsulesBurst = 0;
  // Seconds of game time from the tap to the stop.
  float levelTime = 0.0f;
  float fireRate = 0.0f;
  float fireRange = 0.0f;
  float power = 0.0f;
  int weaponTier = 0;
  float tunnelLevel = 0.0f;
  int gatesTaken = 0;
  int gatesMissed = 0;
  int badGatesTaken = 0;
  int obstacleHits = 0;
  int pickups = 0;
  int warnings = 0;
  int errors = 0;

  static std::string CsvHeader();
  std::string CsvLine() const;
  // A line CsvLine wrote, or nothing when it is not one.
  static std::optional<BalanceRow> FromCsvLine(std::string_view line);

  bool Finished() const { return outcome == RunOutcome::Finished; }

  // The columns in order: a name and the member.
  static constexpr auto Columns() {
    return std::tuple{Column("level", &BalanceRow::level),
                      Column("run", &BalanceRow::run),
                      Column("save", &BalanceRow::save),
                      Column("seed", &BalanceRow::seed),
                      Column("outcome", &BalanceRow::outcome),
                      Column("money_at_load", &BalanceRow::moneyAtLoad),
                      Column("shop_spent", &BalanceRow::shopSpent),
                      Column("money_earned", &BalanceRow::moneyEarned),
                      Column("money_pickups", &BalanceRow::moneyPickups),
                      Column("wheel_multiplier", &BalanceRow::wheelMultiplier),
                      Column("wheel_bonus", &BalanceRow::wheelBonus),
                      Column("row_reached", &BalanceRow::rowReached),
                      Column("row_burst", &BalanceRow::rowBurst),
                      Column("capsules_burst", &BalanceRow::capsulesBurst),
                      Column("level_time", &BalanceRow::levelTime),
                      Column("fire_rate", &BalanceRow::fireRate),
                      Column("fire_range", &BalanceRow::fireRange),
                      Column("power", &BalanceRow::power),
                      Column("weapon_tier", &BalanceRow::weaponTier),
                      Column("tunnel_level", &BalanceRow::tunnelLevel),
                      Column("gates_taken", &BalanceRow::gatesTaken),
                      Column("gates_missed", &BalanceRow::gatesMissed),
                      Column("bad_gates_taken", &BalanceRow::badGatesTaken),
                      Column("obstacle_hits", &BalanceRow::obstacleHits),
                      Column("pickups", &BalanceRow::pickups),
                      Column("warnings", &BalanceRow::warnings),
                      Column("errors", &BalanceRow::errors)};
  }

 private:
  template <class T>
  struct ColumnOf {
    std::string_view name;
    T BalanceRow::*member;
  };
  template <class T>
  static constexpr ColumnOf<T> Column(std::string_view name, T BalanceRow::*member) {
    return {name, member};
  }
};

}  // namespace app
