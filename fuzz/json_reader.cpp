// The JSON reader under every file and parameter text the game reads: it never throws, a
// document it gives nests no deeper than its limit, and what the game writes of a document
// (indented, as saved records are) reads back as the same document.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/data/JsonReader.h"

namespace {

int Depth(const platform::Json& json) {
  int deepest = 0;
  if (json.is_structured()) {
    for (const auto& element : json) {
      const int depth = Depth(element);
      deepest = depth > deepest ? depth : deepest;
    }
    return deepest + 1;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::JsonReading reading = platform::ReadJson(fuzz::AsText(data, size));
  if (!reading.document) {
    fuzz::Require(!reading.refusal.empty(), "a refusal says why");
    return 0;
  }
  fuzz::Require(reading.refusal.empty(), "a document comes without a refusal");
  fuzz::Require(Depth(*reading.document) <= platform::kMaxJsonDepth,
                "a document nests within the limit");
  const platform::JsonReading again = platform::ReadJson(reading.document->dump(2));
  fuzz::Require(again.document.has_value(), "a written document reads again");
  fuzz::Require(*again.document == *reading.document, "a written document reads back the same");
  return 0;
}
