#pragma once

#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "level_layout/PrefabJson.h"

namespace fuzz {

// What a level object saves of its record loads back as the same record, so a layout saved
// by the level-building tool places the same piece again.
template <Korvane::Tools::LevelEditor::PrefabRecord Record>
void RequireRoundTrip(const Record& record, const std::string& saved) {
  using namespace Korvane::Tools::LevelEditor;
  Record reloaded{};
  Require(LoadPrefabJson(reloaded, saved, "round trip"), "a saved record loads again");
  Require(WriteMembers(reloaded) == WriteMembers(record), "a saved record loads back the same");
}

}  // namespace fuzz
