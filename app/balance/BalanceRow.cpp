/*
 * Converts a balance row to one CSV line and back. Header, writer and reader all walk the same
 * column list, and overloads of Cell and ReadCell pick the text form by member type, so a new
 * column of a supported type needs only an entry in that list. Floats are rounded on the way out,
 * so a row read back holds 31.417 where the original had 31.41667.
 */
#include "app/balance/BalanceRow.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "platform/core/NumberText.h"

namespace app {

namespace {

// The reader looks names up in these two lists. A new enum value must be added here as well as to
// its name function, or lines containing it will be refused.
constexpr SaveKind kSaveKinds[] = {SaveKind::Fresh, SaveKind::Carried};
constexpr RunOutcome kOutcomes[] = {RunOutcome::Finished, RunOutcome::TimedOut,
                                    RunOutcome::NotReached, RunOutcome::Failed};

std::string Cell(int value) {
  return std::to_string(value);
}
std::string Cell(std::uint64_t value) {
  return std::to_string(value);
}
// Three decimals: seconds to the frame, fire rates to the gate step; a value that is no number
// would not read back, so it is written as 0.
std::string Cell(float value) {
  return fmt::format("{:.3f}", std::isfinite(value) ? value : 0.0f);
}
std::string Cell(SaveKind kind) {
  return std::string(SaveKindName(kind));
}
std::string Cell(RunOutcome outcome) {
  return std::string(RunOutcomeName(outcome));
}

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = platform::ReadNumber(text.data(), end, value);
  // The number must fill the whole cell: 12x is refused rather than read as 12.
  return error == std::errc{} && stop == end;
}
bool ReadCell(std::string_view text, int& value) {
  return ReadNumber(text, value);
}
bool ReadCell(std::string_view text, std::uint64_t& value) {
  return ReadNumber(text, value);
}
bool ReadCell(std::string_view text, float& value) {
  return ReadNumber(text, value);
}
template <class Enum, std::size_t N, class Name>
bool ReadName(std::string_view text, Enum& value, const Enum (&all)[N], Name name) {
  for (const Enum candidate : all) {
    if (name(candidate) == text) {
      value = candidate;
      return true;
    }
  }
  return false;
}
bool ReadCell(std::string_view text, SaveKind& value) {
  return ReadName(text, value, kSaveKinds, SaveKindName);
}
bool ReadCell(std::string_view text, RunOutcome& value) {
  return ReadName(text, value, kOutcomes, RunOutcomeName);
}

// Empty cells are kept, so a,,b gives three cells and an empty line gives one. There is no
// quoting, so no cell may contain a comma.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = line.find(',', from);
    cells.push_back(line.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) {
      return cells;
    }
    from = comma + 1;
  }
}

}  // namespace

std::string_view SaveKindName(SaveKind kind) {
  switch (kind) {
    case SaveKind::Fresh:
      return "fresh";
    case SaveKind::Carried:
      return "carried";
  }
  return "?";
}

std::string_view RunOutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Finished:
      return "finished";
    case RunOutcome::TimedOut:
      return "timed_out";
    case RunOutcome::NotReached:
      return "not_reached";
    case RunOutcome::Failed:
      return "failed";
  }
  return "?";
}

std::string BalanceRow::CsvHeader() {
  std::string header;
  std::apply(
      [&](const auto&... column) {
        ((header += (header.empty() ? "" : ","), header += column.name), ...);
      },
      Columns());
  return header;
}

std::string BalanceRow::CsvLine() const {
  std::string line;
  bool first = true;
  std::apply(
      [&](const auto&... column) {
        ((line += (first ? "" : ","), line += Cell(this->*column.member), first = false), ...);
      },
      Columns());
  return line;
}

std::optional<BalanceRow> BalanceRow::FromCsvLine(std::string_view line) {
  const std::vector<std::string_view> cells = SplitCells(line);
  // The count is checked before any cell is indexed, since the fold below takes one cell per
  // column without a bounds check of its own.
  if (cells.size() != std::tuple_size_v<decltype(Columns())>) {
    return std::nullopt;
  }
  BalanceRow row;
  std::size_t at = 0;
  const bool read = std::apply(
      [&](const auto&... column) { return (ReadCell(cells[at++], row.*column.member) && ...); },
      Columns());
  return read ? std::optional<BalanceRow>(row) : std::nullopt;
}

}  // namespace app
