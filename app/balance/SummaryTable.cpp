/*
 * Formats one LevelSummary per table line. WriteMarkdown prints the header, the row of dashes
 * Markdown requires below it, and then Cells for each summary in the verdict's order. Header and
 * Cells must keep the same 14 columns in the same order, as nothing but position ties a cell to
 * its title.
 */
#include "app/balance/SummaryTable.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <ostream>

namespace app {

std::vector<std::string> SummaryTable::Header() {
  return {"level",       "save",         "finished",      "earned",     "range",
          "pickups",     "row reached",  "best row",      "row burst",  "time (s)",
          "gates taken", "gates missed", "obstacle hits", "weapon tier"};
}

std::vector<std::string> SummaryTable::Cells(const LevelSummary& summary) {
  // Without a finished run there are no medians to show, so those cells become "-" instead of a
  // misleading 0; level, save and the finished count are still filled in.
  const bool any = summary.finished > 0;
  const auto median = [any](double value) {
    // The g format drops trailing zeros: a median of 3.0 prints as 3, and 2.5 stays 2.5.
    return any ? fmt::format("{:g}", value) : std::string("-");
  };
  return {std::to_string(summary.level),
          std::string(SaveKindName(summary.save)),
          fmt::format("{}/{}", summary.finished, summary.runs),
          median(summary.earned),
          any ? fmt::format("{}-{}", summary.earnedLowest, summary.earnedHighest) : "-",
          any ? fmt::format("{:.0f}%", summary.pickupShare * 100.0) : "-",
          median(summary.rowReached),
          any ? std::to_string(summary.bestRow) : "-",
          median(summary.rowBurst),
          any ? fmt::format("{:.1f}", summary.levelTime) : "-",
          median(summary.gatesTaken),
          median(summary.gatesMissed),
          median(summary.obstacleHits),
          median(summary.weaponTier)};
}

void SummaryTable::WriteMarkdown(std::ostream& out, const BalanceVerdict& verdict) {
  const auto line = [&out](const std::vector<std::string>& cells) {
    out << '|';
    for (const std::string& cell : cells) {
      out << ' ' << cell << " |";
    }
    out << '\n';
  };
  const std::vector<std::string> header = Header();
  line(header);
  line(std::vector<std::string>(header.size(), "---"));
  for (const LevelSummary& summary : verdict.Summaries()) {
    line(Cells(summary));
  }
}

}  // namespace app
