/*
 * Parses a level range by splitting the text at its first dash and reading both halves under the
 * same limits, reporting the first problem it meets.
 */
#include "app/balance/LevelRange.h"

#include "app/common/DecimalNumber.h"

namespace app {

LevelRange::Read LevelRange::FromText(std::string_view text) {
  const std::size_t dash = text.find('-');
  const std::string_view firstText = text.substr(0, dash);
  // Without a dash the single number serves as both ends, so "3" becomes 3 to 3 and Count() gives
  // 1, while "2-5" gives 4.
  const std::string_view lastText =
      dash == std::string_view::npos ? firstText : text.substr(dash + 1);
  const DecimalNumber first = DecimalNumber::Read(firstText, 1, kMostLevel);
  if (!first.value) {
    return {.range = std::nullopt,
            .problem = "levels '" + std::string(text) + "': " + first.problem};
  }
  const DecimalNumber last = DecimalNumber::Read(lastText, 1, kMostLevel);
  if (!last.value) {
    return {.range = std::nullopt,
            .problem = "levels '" + std::string(text) + "': " + last.problem};
  }
  // Equal ends pass; "5-2" is refused here.
  if (*last.value < *first.value) {
    return {.range = std::nullopt,
            .problem = "levels '" + std::string(text) + "': the first level is after the last"};
  }
  return {.range = LevelRange{.first = static_cast<int>(*first.value),
                              .last = static_cast<int>(*last.value)},
          .problem = {}};
}

}  // namespace app
