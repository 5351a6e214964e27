#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_layout/PrefabJsonValue.h"

namespace Korvane::Tools::LevelEditor {

// The JSON text of a level piece's parameter record: one object whose members are the
// record's fields, named as declared and in declaration order.

// Indented, one member per line.
template <PrefabRecord Record>
std::string SavePrefabJson(const Record& record) {
  return WriteMembers(record).dump(2);
}

// Overwrites exactly the members the text names; the others keep their values (the
// template's). Text that does not parse, is no object, or gives a member a value it cannot
// hold changes nothing: the reason is logged, naming `owner`, and false returned. Members
// the record lacks are skipped with a warning. Empty text names nothing.
template <PrefabRecord Record>
bool LoadPrefabJson(Record& record, std::string_view text, std::string_view owner);

// Empty (or only white space) text parses as an empty object. Text the JSON reader refuses
// (no JSON, a number beyond a double, nesting too deep) is logged as refused and gives none.
std::optional<Json> ParsePrefabText(std::string_view text, std::string_view owner);
void ReportRefusedParameters(std::string_view owner, std::string_view problem);
void ReportIgnoredMembers(std::string_view owner, const std::vector<std::string>& names);

template <PrefabRecord Record>
bool LoadPrefabJson(Record& record, std::string_view text, std::string_view owner) {
  std::optional<Json> object = ParsePrefabText(text, owner);
  if (!object) {
    return false;
  }
  // Into a copy: a refusal half way must leave the record as it was.
  Record updated = record;
  JsonReadReport report;
  if (!ReadMembers(*object, updated, report)) {
    ReportRefusedParameters(owner, report.problem);
    return false;
  }
  if (!report.ignored.empty()) {
    ReportIgnoredMembers(owner, report.ignored);
  }
  record = std::move(updated);
  return true;
}

}  // namespace Korvane::Tools::LevelEditor
