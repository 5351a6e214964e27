/*
 * Builds the chart as one string of SVG elements. Svg first asks Panels for the three scales,
 * since their heights and value ranges fix the page size, then writes from back to front: flag
 * shades, legend, panels, flag names. SVG paints in document order, so later elements cover
 * earlier ones. DrawPanel knows nothing of money, rows or seconds; it gets its values through the
 * functions stored in each Panel. The column and run positions are shared by all panels, so a run
 * keeps its x from top to bottom.
 */
#include "app/balance/BalanceChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "app/balance/MarkupText.h"

namespace app {

namespace {

constexpr double kLeft = 70.0;
constexpr double kRight = 20.0;
// Wide enough for the legend.
constexpr double kNarrowest = 640.0;
// The width of one level. Six levels need 70 + 6 * 92 + 20 = 642; five would need 550 and get
// kNarrowest instead.
constexpr double kColumn = 92.0;
constexpr double kTop = 82.0;
constexpr double kPanelGap = 44.0;
// FlagTexts stops after this many lines, and Svg reserves exactly this much height for them.
constexpr double kFlagLines = 4;
constexpr double kLineHeight = 13.0;
// Distance of a save kind's dots and median line from the column's centre, fresh to the left and
// carried to the right.
constexpr double kSaveOffset = 15.0;
constexpr double kRunSpread = 4.0;

constexpr const char* kFreshColour = "#2f7fd8";
constexpr const char* kCarriedColour = "#e8891c";
constexpr const char* kUnfinishedColour = "#d42a2a";
constexpr const char* kFlagShade = "#fbe3e3";
constexpr const char* kTargetShade = "#e1f3e1";
constexpr const char* kDesignColour = "#9a6a00";

// One scale with the ways to read it from a row, a summary and a level. `highest` must lie above
// `lowest`, as DrawPanel divides by their difference.
struct Panel {
  std::string title;
  double height = 0.0;
  double lowest = 0.0;
  double highest = 1.0;
  std::vector<double> ticks;
  std::function<double(const BalanceRow&)> value;
  std::function<double(const LevelSummary&)> median;
  // The design's target at a level, if it has one there.
  std::function<std::optional<std::pair<double, double>>(int level)> target;
};

// 1, 2, 2.5 or 5 times a power of ten, at or above `value`.
double RoundUp(double value) {
  // Written as a negation so that NaN lands here too. Returning 1 keeps the scale from having no
  // height when nothing was earned.
  if (!(value > 0.0)) {
    return 1.0;
  }
  // For 230 the power is 100, and 100 and 200 are too small, so the result is 250; for 730 the
  // step of 10 gives 1000.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (step * power >= value) {
      return step * power;
    }
  }
  // The steps end at ten times the power, so this is reached only if rounding in log10 put the
  // power too low.
  return 10.0 * power;
}

std::string_view ShortName(FlagKind kind) {
  switch (kind) {
    case FlagKind::Unfinished:
      return "unfinished";
    case FlagKind::PaysHigh:
      return "pays high";
    case FlagKind::PaysLow:
      return "pays low";
    case FlagKind::Time:
      return "time";
    case FlagKind::Rows:
      return "rows";
    case FlagKind::LastRow:
      return "last row";
    case FlagKind::PickupShare:
      return "pickups";
  }
  // For a value outside the enum; without a default case, compilers can warn when a new kind has
  // no name here.
  return "";
}

// Holds references to the rows and the verdict, so both must outlive it. One Drawing makes one
// document, because `out_` is only ever appended to.
class Drawing {
 public:
  Drawing(const std::vector<BalanceRow>& rows, const BalanceVerdict& verdict, LevelRange levels)
      : rows_(rows), verdict_(verdict), levels_(levels) {
    // The highest run number, not the number of rows; RunX spreads the dots by it. It starts at 1,
    // so an empty list is fine.
    for (const BalanceRow& row : rows) {
      runs_ = std::max(runs_, row.run);
    }
  }

  std::string Svg() {
    std::vector<Panel> panels = Panels();
    double height = kTop;
    for (const Panel& panel : panels) {
      height += panel.height + kPanelGap;
    }
    // The gap after the last panel is swapped for 22, room for the level labels 14 below the axis.
    // The panels' 470 and three gaps of 44 under a top of 82 make 684, so the flag names start at
    // 662 and the page is 724 high.
    const double flagsTop = height - kPanelGap + 22.0;
    height = flagsTop + kFlagLines * kLineHeight + 10.0;
    const double width = std::max(kLeft + kColumn * levels_.Count() + kRight, kNarrowest);

    out_ += fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
        "viewBox=\"0 0 {0:.0f} {1:.0f}\" font-family=\"DejaVu Sans, Verdana, sans-serif\" "
        "font-size=\"11\">\n",
        width, height);
    out_ +=
        fmt::format("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"white\"/>\n", width, height);
    // Goes first so that everything else stays visible on the shade. It runs from 76 to 656, just
    // above the flag names.
    FlagShades(kTop - 6.0, flagsTop - kTop);
    Legend();
    double top = kTop;
    for (const Panel& panel : panels) {
      DrawPanel(panel, top);
      top += panel.height + kPanelGap;
    }
    FlagTexts(flagsTop);
    out_ += "</svg>\n";
    return out_;
  }

 private:
  std::vector<Panel> Panels() const {
    double mostEarned = 0.0;
    // Starting above the longest target keeps the whole target band inside the time panel, even if
    // every run was short.
    double longest = BalanceVerdict::kLongestLevel + 10.0;
    for (const BalanceRow& row : rows_) {
      mostEarned = std::max(mostEarned, static_cast<double>(row.moneyEarned));
      // A level that was not reached has no time worth scaling for.
      if (row.outcome != RunOutcome::NotReached) {
        longest = std::max(longest, static_cast<double>(row.levelTime));
      }
    }
    const double earnedTop = RoundUp(mostEarned);
    const double timeTop = RoundUp(longest);
    std::vector<Panel> panels;
    panels.push_back({.title = "Money earned in the level (before the wheel)",
                      .height = 200.0,
                      .lowest = 0.0,
                      .highest = earnedTop,
                      .ticks = {0.0, earnedTop / 4, earnedTop / 2, earnedTop * 3 / 4, earnedTop},
                      .value = [](const BalanceRow& row) { return row.moneyEarned; },
                      .median = [](const LevelSummary& summary) { return summary.earned; },
                      .target = [](int) { return std::optional<std::pair<double, double>>{}; }});
    panels.push_back({.title = "Row reached (the capsule that stopped the runner; -1: none)",
                      .height = 150.0,
                      .lowest = -1.0,
                      .highest = 9.0,
                      .ticks = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                      .value = [](const BalanceRow& row) { return row.rowReached; },
                      .median = [](const LevelSummary& summary) { return summary.rowReached; },
                      .target = [](int level) -> std::optional<std::pair<double, double>> {
                        // Levels 2 to 5 have no target, so no band is drawn there.
                        if (level == 1) {
                          return std::pair{2.0, 4.0};
                        }
                        if (level >= 6) {
                          return std::pair{6.0, 8.0};
                        }
                        return std::nullopt;
                      }});
    std::vector<double> timeTicks;
    // Steps of 50 above 100 seconds and 20 up to there keep the labels apart: a top of 250 gives
    // 0, 50 and so on to 250. The small margin keeps the last tick if the sum is a hair over.
    for (double t = 0.0; t <= timeTop + 1e-9; t += timeTop > 100.0 ? 50.0 : 20.0) {
      timeTicks.push_back(t);
    }
    panels.push_back({.title = "Level time, tap to stop (s)",
                      .height = 120.0,
                      .lowest = 0.0,
                      .highest = timeTop,
                      .ticks = timeTicks,
                      .value = [](const BalanceRow& row) { return row.levelTime; },
                      .median = [](const LevelSummary& summary) { return summary.levelTime; },
                      .target =
                          [](int) {
                            return std::optional<std::pair<double, double>>{std::pair{
                                BalanceVerdict::kShortestLevel, BalanceVerdict::kLongestLevel}};
                          }});
    return panels;
  }

  // Counted from the first level shown, so a chart from level 3 puts level 3 at 116 and level 4 at
  // 208.
  double ColumnCentre(int level) const { return kLeft + kColumn * (level - levels_.first + 0.5); }

  double RunX(const BalanceRow& row) const {
    const double side = row.save == SaveKind::Fresh ? -kSaveOffset : kSaveOffset;
    // Dots sit 4 apart until that would make the group wider than 24. With 12 runs the step is 2,
    // so offsets go from -11 to 11 around a centre 15 away, and fresh and carried dots never cross
    // the middle of the column.
    const double spread = std::min(kRunSpread, 2.0 * (kSaveOffset - 3.0) / std::max(runs_, 1));
    return ColumnCentre(row.level) + side + spread * (row.run - 1 - (runs_ - 1) / 2.0);
  }

  void Legend() {
    double x = kLeft;
    double y = 18.0;
    const auto item = [&](const std::string& mark, std::string_view text) {
      out_ += fmt::format("<g transform=\"translate({:.1f},{:.1f})\">{}", x, y, mark);
      out_ += fmt::format("<text x=\"10\" y=\"4\">{}</text></g>\n", MarkupText(text));
      // SVG written as text cannot measure its glyphs, so the width is estimated at 6.2 per
      // character of the unescaped text, the one the reader sees.
      x += 24.0 + 6.2 * static_cast<double>(text.size());
    };
    const auto dot = [](const char* colour) {
      return fmt::format("<circle cx=\"2\" cy=\"0\" r=\"4\" fill=\"{}\"/>", colour);
    };
    const auto box = [](const char* colour) {
      return fmt::format("<rect x=\"-2\" y=\"-5\" width=\"8\" height=\"10\" fill=\"{}\"/>", colour);
    };
    item(dot(kFreshColour), "fresh save (left of a level)");
    item(dot(kCarriedColour), "carried save (right)");
    item(fmt::format("<circle cx=\"2\" cy=\"0\" r=\"4\" fill=\"none\" stroke=\"{}\" "
                     "stroke-width=\"1.5\"/>",
                     kUnfinishedColour),
         "unfinished run");
    x = kLeft;
    y += 19.0;
    item(box(kFlagShade), "flagged level");
    item(box(kTargetShade), "the design's target");
    item("<line x1=\"-4\" y1=\"0\" x2=\"6\" y2=\"0\" stroke=\"#555\" stroke-width=\"1.5\"/>",
         "median of a save kind");
  }

  // Only balance flags shade a column; design flags appear just as names below it. The set gives a
  // level with several flags a single rectangle.
  void FlagShades(double top, double height) {
    std::set<int> flagged;
    for (const LevelFlag& flag : verdict_.Flags()) {
      if (flag.IsBalance()) {
        flagged.insert(flag.level);
      }
    }
    for (const int level : flagged) {
      out_ += fmt::format(
          "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
          ColumnCentre(level) - kColumn / 2 + 2, top, kColumn - 4, height, kFlagShade);
    }
  }

  void DrawPanel(const Panel& panel, double top) {
    const double bottom = top + panel.height;
    const double right = kLeft + kColumn * levels_.Count();
    const auto y = [&](double value) {
      // Values beyond the scale stick to its edge: on the row panel, 12 is drawn at 9. A value of
      // 4 there is 5 of 10 steps, 75 above the bottom.
      const double clamped = std::clamp(value, panel.lowest, panel.highest);
      return bottom - (clamped - panel.lowest) / (panel.highest - panel.lowest) * panel.height;
    };
    out_ += fmt::format(
        "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"13\" font-weight=\"bold\">{}"
        "</text>\n",
        kLeft, top - 8.0, MarkupText(panel.title));
    for (int level = levels_.first; level <= levels_.last; ++level) {
      // SVG's y grows downwards, so the band's upper value gives the rectangle's top edge. A row
      // target of 2 to 4 starts 75 above the bottom and is 30 high.
      if (const auto band = panel.target(level)) {
        out_ += fmt::format(
            "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\" "
            "fill-opacity=\"0.8\"/>\n",
            ColumnCentre(level) - kColumn / 2 + 6, y(band->second), kColumn - 12,
            y(band->first) - y(band->second), kTargetShade);
      }
    }
    for (const double tick : panel.ticks) {
      out_ += fmt::format(
          "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>\n"
          "<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"end\">{:g}</text>\n",
          kLeft, y(tick), right, y(tick), kLeft - 6, y(tick) + 4, tick);
    }
    out_ += fmt::format(
        "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"#888\"/>\n",
        kLeft, bottom, right);
    for (int level = levels_.first; level <= levels_.last; ++level) {
      out_ +=
          fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">level {}</text>\n",
                      ColumnCentre(level), bottom + 14, level);
    }
    for (const SaveKind save : {SaveKind::Fresh, SaveKind::Carried}) {
      std::string points;
      for (const LevelSummary& summary : verdict_.Summaries()) {
        // Without a finished run there is no median to show; the line then joins the levels on
        // either side directly. If no level has one, the polyline is empty and draws nothing.
        if (summary.save == save && summary.finished > 0) {
          points += fmt::format(
              "{:.1f},{:.1f} ",
              ColumnCentre(summary.level) + (save == SaveKind::Fresh ? -kSaveOffset : kSaveOffset),
              y(panel.median(summary)));
        }
      }
      out_ += fmt::format(
          "<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\" "
          "stroke-opacity=\"0.7\"/>\n",
          points, save == SaveKind::Fresh ? kFreshColour : kCarriedColour);
    }
    // Dots come after the grid and the median lines so that they stay readable on top.
    for (const BalanceRow& row : rows_) {
      // A row outside the range would be placed beside the columns, and an unreached level has no
      // result to plot.
      if (row.outcome == RunOutcome::NotReached || !levels_.Holds(row.level)) {
        continue;
      }
      if (row.Finished()) {
        out_ += fmt::format(
            "<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.2\" fill=\"{}\" fill-opacity=\"0.85\"/>\n",
            RunX(row), y(panel.value(row)),
            row.save == SaveKind::Fresh ? kFreshColour : kCarriedColour);
      } else {
        out_ += fmt::format(
            "<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.6\" fill=\"none\" stroke=\"{}\" "
            "stroke-width=\"1.5\"/>\n",
            RunX(row), y(panel.value(row)), kUnfinishedColour);
      }
    }
  }

  void FlagTexts(double top) {
    for (int level = levels_.first; level <= levels_.last; ++level) {
      std::vector<std::string> lines;
      std::set<FlagKind> kinds;
      // The set merges flags of the same kind, such as one for each save, into one line and orders
      // them as the enum does.
      for (const LevelFlag& flag : verdict_.FlagsOf(level)) {
        kinds.insert(flag.kind);
      }
      int line = 0;
      for (const FlagKind kind : kinds) {
        // Further kinds are left out here, as the page has no height for them.
        if (line == kFlagLines) {
          break;
        }
        // The set kept only the kinds, so a temporary flag is made to ask which colour applies.
        const bool balance = LevelFlag{.level = level, .kind = kind, .text = {}}.IsBalance();
        out_ += fmt::format(
            "<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\" fill=\"{}\"{}>{}</text>\n",
            ColumnCentre(level), top + kLineHeight * line,
            balance ? kUnfinishedColour : kDesignColour, balance ? " font-weight=\"bold\"" : "",
            ShortName(kind));
        ++line;
      }
    }
  }

  const std::vector<BalanceRow>& rows_;
  const BalanceVerdict& verdict_;
  LevelRange levels_;
  int runs_ = 1;
  std::string out_;
};

}  // namespace

std::string BalanceChart::Svg(const std::vector<BalanceRow>& rows, const BalanceVerdict& verdict,
                              LevelRange levels) {
  // The Drawing lives only for this expression, so its references to the arguments cannot outlast
  // them.
  return Drawing(rows, verdict, levels).Svg();
}

}  // namespace app
