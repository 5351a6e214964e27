#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/balance/BalanceVerdict.h"

namespace app {

// The main table of a balance report: a line per level and save kind with its medians, in
// cells of text, and as a Markdown table (what the terminal shows and the docs carry).
class SummaryTable {
 public:
  static std::vector<std::string> Header();
  static std::vector<std::string> Cells(const LevelSummary& summary);
  static void WriteMarkdown(std::ostream& out, const BalanceVerdict& verdict);
};

}  // namespace app
