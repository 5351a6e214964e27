#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"
#include "app/balance/BalanceVerdict.h"

namespace app {

// The balance report as one web page: the chart embedded, the flags, the main table (a line
// per level and save kind) and every run's row of balance.csv.
class BalancePage {
 public:
  struct Heading {
    std::string title;
    // How the runs were made: levels, runs, seed.
    std::string made;
  };

  static std::string Html(const Heading& heading, const std::string& svg,
                          const BalanceVerdict& verdict, const std::vector<BalanceRow>& rows);
};

}  // namespace app
