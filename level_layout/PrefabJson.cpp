#include "level_layout/PrefabJson.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Korvane::Tools::LevelEditor {

std::optional<Json> ParsePrefabText(std::string_view text, std::string_view owner) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return Json::object();
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    ReportRefusedParameters(owner, error.what());
    return std::nullopt;
  }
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
