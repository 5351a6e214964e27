/*
 * Parses the parameter text for LoadPrefabJson and words its log messages: a refused text or
 * member becomes an error, skipped names become one warning, and an empty result from
 * ParsePrefabText ends the load.
 */
#include "level_layout/PrefabJson.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/data/JsonReader.h"

namespace Korvane::Tools::LevelEditor {

std::optional<Json> ParsePrefabText(std::string_view text, std::string_view owner) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    // An empty object names no member, so the load succeeds and changes nothing.
    return Json::object();
  }
  platform::JsonReading reading = platform::ReadJson(text);
  if (!reading.document) {
    ReportRefusedParameters(owner, reading.refusal);
  }
  return std::move(reading.document);
}

void ReportRefusedParameters(std::string_view owner, std::string_view problem) {
  platform::LogError("Parameters of '{}' not loaded, it keeps its template values: {}", owner,
                     problem);
}

void ReportIgnoredMembers(std::string_view owner, const std::vector<std::string>& names) {
  platform::LogWarning("Parameters of '{}': no member named \"{}\"; ignored", owner,
                       fmt::join(names, "\", \""));
}

}  // namespace Korvane::Tools::LevelEditor
