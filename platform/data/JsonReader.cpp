/*
 * Text passes a nesting scan and then the library's parser, with either failure turned into a
 * refusal sentence, and files take the same path once their bytes are read.
 */
#include "platform/data/JsonReader.h"

#include <fstream>
#include <ios>
#include <iterator>
#include <utility>

#include "platform/data/FileReading.h"

namespace platform {

namespace {

// Whether arrays and objects, counted outside strings, nest deeper than `limit`. Runs in one
// pass with no allocation, so it is safe on any input.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // In "a\"[" the backslash keeps the string open past the inner quote, so the bracket is not
      // counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // With a limit of 64, the 64th open level passes and the 65th stops the scan.
        if (++depth > limit) {
          return true;
        }
        break;
      case ']':
      case '}':
        // Clamped at zero so stray closers cannot offset later openers: "]][" ends at depth 1, not
        // -1. The parser rejects the mismatch.
        depth = depth > 0 ? depth - 1 : 0;
        break;
      default:
        break;
    }
  }
  return false;
}

// The library's message without its "[json.exception.KIND.ID] " prefix.
std::string_view PlainMessage(std::string_view what) {
  // The result views the caller's buffer, so it must be copied while the exception is alive.
  if (what.starts_with('[')) {
    if (const std::size_t end = what.find("] "); end != std::string_view::npos) {
      return what.substr(end + 2);
    }
  }
  return what;
}

JsonReading Refused(std::string refusal) {
  return {std::nullopt, std::move(refusal)};
}

}  // namespace

JsonReading ReadJson(std::string_view text) {
  if (NestsDeeperThan(text, kMaxJsonDepth)) {
    return Refused("it nests arrays and objects deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels");
  }
  try {
    return {Json::parse(text), {}};
  } catch (const Json::exception& error) {
    // The base exception type also covers out-of-range numbers, not just syntax errors.
    return Refused("it is not valid JSON: " + std::string(PlainMessage(error.what())));
  }
}

JsonReading ReadJsonFile(const std::filesystem::path& file, std::uint64_t mostBytes) {
  FileText read = ReadRegularFile(file, mostBytes);
  if (!read.bytes) {
    return Refused(std::move(read.refusal));
  }
  return ReadJson(*read.bytes);
}

}  // namespace platform
