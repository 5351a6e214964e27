#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"
#include "app/balance/BalanceVerdict.h"
#include "app/balance/LevelRange.h"

namespace app {

// The balance report as a picture, an SVG document: three panels over the levels (money
// earned, the row reached, the level's time), a dot for every run (fresh saves left of the
// level's line, carried saves right, unfinished runs as red rings), a line through each save
// kind's medians, the design's targets as green bands, and the flagged levels shaded red with
// their flags written under them.
class BalanceChart {
 public:
  static std::string Svg(const std::vector<BalanceRow>& rows, const BalanceVerdict& verdict,
                         LevelRange levels);
};

}  // namespace app
