/*
 * Puts the report together as one HTML string, with the style and the chart inline so that the
 * page needs no other file. Html writes the heading, the chart, the flags, the medians per level
 * and the single runs, in that order. Both tables go through TableRow, which escapes the cell
 * text.
 */
#include "app/balance/BalancePage.h"

#include <fmt/format.h>

#include "app/balance/MarkupText.h"
#include "app/balance/SummaryTable.h"

namespace app {

namespace {

// `attributes` goes into the tag unescaped and has to bring its own leading space, as in `
// class="flagged"`; `cell` is the tag name, th or td.
std::string TableRow(const std::vector<std::string>& cells, std::string_view cell,
                     std::string_view attributes = {}) {
  std::string row = fmt::format("<tr{}>", attributes);
  for (const std::string& text : cells) {
    row += fmt::format("<{0}>{1}</{0}>", cell, MarkupText(text));
  }
  return row + "</tr>\n";
}

// Empty fields are kept, so "a,,b" gives three cells and an empty line gives one. Quotes have no
// meaning here: a comma inside a field would split it.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t comma = line.find(','); comma != std::string::npos;
       comma = line.find(',', from)) {
    cells.push_back(line.substr(from, comma - from));
    from = comma + 1;
  }
  cells.push_back(line.substr(from));
  return cells;
}

constexpr std::string_view kStyle =
    R"(body { font-family: DejaVu Sans, Verdana, sans-serif; margin: 24px; color: #222; }
h1 { font-size: 22px; } h2 { font-size: 17px; margin-top: 28px; }
table { border-collapse: collapse; font-size: 12px; }
th, td { border: 1px solid #ccc; padding: 3px 7px; text-align: right; }
th { background: #f2f2f2; }
tr.flagged td { background: #fbe3e3; }
tr.unfinished td { color: #d42a2a; }
li.balance { color: #b01c1c; font-weight: bold; }
li.design { color: #7a5400; }
.note { color: #555; max-width: 900px; }
)";

}  // namespace

std::string BalancePage::Html(const Heading& heading, const std::string& svg,
                              const BalanceVerdict& verdict, const std::vector<BalanceRow>& rows) {
  // The style goes in as an argument, because its braces would be read as placeholders in the
  // format string.
  std::string page = fmt::format(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>{0}</title>\n"
      "<style>\n{1}</style>\n</head>\n<body>\n<h1>{0}</h1>\n<p class=\"note\">{2}</p>\n",
      MarkupText(heading.title), kStyle, MarkupText(heading.made));
  page +=
      "<p class=\"note\">Each dot is one run of a level by the bot: blue from a fresh save (the "
      "level number only), orange from the save the bot left after the levels before. Lines join "
      "the medians. Green bands are the design's targets; a level shaded red is flagged: a run "
      "did not finish, or its median earnings are more than 1.5 times above or below the median "
      "of its neighbours' (two levels either side).</p>\n";
  // Inserted as it is, since escaping would show the markup as text; the caller must pass
  // well-formed SVG.
  page += svg;
  page += "<h2>Flags</h2>\n<ul>\n";
  if (verdict.Flags().empty()) {
    page += "<li>none</li>\n";
  }
  for (const LevelFlag& flag : verdict.Flags()) {
    page += fmt::format("<li class=\"{}\">level {}: {}</li>\n",
                        flag.IsBalance() ? "balance" : "design", flag.level, MarkupText(flag.text));
  }
  page += "</ul>\n<h2>Levels</h2>\n<table>\n" + TableRow(SummaryTable::Header(), "th");
  for (const LevelSummary& summary : verdict.Summaries()) {
    // Flags belong to a level, not to a save kind, so one balance flag marks each summary row of
    // that level. Design flags leave it plain.
    bool flagged = false;
    for (const LevelFlag& flag : verdict.FlagsOf(summary.level)) {
      flagged = flagged || flag.IsBalance();
    }
    page += TableRow(SummaryTable::Cells(summary), "td", flagged ? " class=\"flagged\"" : "");
  }
  // Header and rows are both cut from the CSV text, so the columns follow balance.csv without a
  // second list to maintain.
  page += "</table>\n<h2>Every run (balance.csv)</h2>\n<table>\n" +
          TableRow(Split(BalanceRow::CsvHeader()), "th");
  for (const BalanceRow& row : rows) {
    // Every row is listed, including levels that were never reached, which the chart leaves out.
    page += TableRow(Split(row.CsvLine()), "td", row.Finished() ? "" : " class=\"unfinished\"");
  }
  page += "</table>\n</body>\n</html>\n";
  return page;
}

}  // namespace app
