#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/FileReading.h"

namespace platform {

// Objects keep their members in the order the text gives them.
using Json = nlohmann::ordered_json;

// Arrays and objects nested deeper than this are refused. The game's own files nest a few
// levels; the limit keeps hostile input away from the library's recursive copies, comparisons
// and writes, and from indented writing, whose output grows with the square of the depth.
inline constexpr int kMaxJsonDepth = 64;

// What reading a JSON text gave: the document, or why it was refused.
struct JsonReading {
  std::optional<Json> document;
  // One sentence, empty when the text was read.
  std::string refusal;
};

// The one reader of JSON text for everything the game reads from a file or a designer (level
// layouts, level pieces' parameters, remote configuration, and every later file such as
// replays and saves). It never throws: text that is no JSON or is cut short, a number beyond
// a double (1e999), and nesting deeper than kMaxJsonDepth all give a refusal. The depth is
// checked by a scan of the text before the library parses anything.
JsonReading ReadJson(std::string_view text);

// The whole file through ReadJson; a file that cannot be opened or read, that is not a regular
// file (a FIFO, a device) or that is larger than `mostBytes` is refused too (ReadRegularFile).
JsonReading ReadJsonFile(const std::filesystem::path& file,
                         std::uint64_t mostBytes = kMostFileBytes);

}  // namespace platform
