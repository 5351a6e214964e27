/*
 * Reads a program command from text and writes one back as text. Parse splits the text into words,
 * compares a single word with the fixed names that Text gives, and hands "level", "timescale" and
 * "weapon" with their one argument to a parser of their own. Each factory sets the one field that
 * its kind uses, and Text reads that same field.
 */
#include "app/common/ProgramCommand.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "app/common/DecimalNumber.h"
#include "content/WeaponTier.h"
#include "platform/core/NumberText.h"

namespace app {

namespace {

// The words are views into `text`, not copies, so they must not outlive it. Runs of spaces and
// tabs count as one gap.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) {
      break;
    }
    // After the last word the search gives npos, which the minimum turns into the end of the text.
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

ProgramCommand::Parsed Refused(std::string problem) {
  return {.command = std::nullopt, .problem = std::move(problem)};
}

ProgramCommand::Parsed ParseLevel(std::string_view number) {
  // The upper bound is the largest int, so the cast below cannot overflow.
  const DecimalNumber level =
      DecimalNumber::Read(number, 1, static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
  if (!level.value.has_value()) {
    return Refused("level: " + level.problem);
  }
  return {.command = ProgramCommand::Level(static_cast<int>(*level.value)), .problem = {}};
}

ProgramCommand::Parsed ParseTimeScale(std::string_view number) {
  float scale = 0.0f;
  const auto read = platform::ReadNumber(number.data(), number.data() + number.size(), scale);
  // The comparisons are negated so that NaN, which fails every comparison, is refused as well. The
  // pointer test refuses text left over after the number, as in "2x".
  if (read.ec != std::errc() || read.ptr != number.data() + number.size() || !(scale >= 0.0f) ||
      !(scale <= ProgramCommand::kMostTimeScale)) {
    return Refused(fmt::format("timescale: expected a number from 0 to {}, got '{}'",
                               ProgramCommand::kMostTimeScale, number));
  }
  return {.command = ProgramCommand::TimeScale(scale), .problem = {}};
}

// Tiers start at 0, where levels start at 1, and the top tier itself is allowed.
ProgramCommand::Parsed ParseWeapon(std::string_view number) {
  const DecimalNumber tier =
      DecimalNumber::Read(number, 0, static_cast<std::uint64_t>(Korvane::Content::kTopWeaponTier));
  if (!tier.value.has_value()) {
    return Refused("weapon: " + tier.problem);
  }
  return {.command = ProgramCommand::Weapon(static_cast<int>(*tier.value)), .problem = {}};
}

}  // namespace

ProgramCommand ProgramCommand::Weapon(int tier) {
  ProgramCommand command(Kind::Weapon);
  command.tier_ = tier;
  return command;
}

ProgramCommand ProgramCommand::Level(int level) {
  ProgramCommand command(Kind::Level);
  command.level_ = level;
  return command;
}

ProgramCommand ProgramCommand::TimeScale(float scale) {
  ProgramCommand command(Kind::TimeScale);
  command.timeScale_ = scale;
  return command;
}

ProgramCommand::Parsed ProgramCommand::Parse(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) {
    return Refused(fmt::format("no command; the commands are {}", kList));
  }
  const std::string_view name = words.front();
  const std::size_t arguments = words.size() - 1;
  if (arguments == 0) {
    // Comparing with Text keeps the names read and written the same. A new kind without an
    // argument must be added to this list as well as to Text, or Parse will not know it.
    for (const Kind kind : {Kind::Restart, Kind::Reload, Kind::Settings, Kind::Away, Kind::Back}) {
      if (name == ProgramCommand(kind).Text()) {
        return {.command = ProgramCommand(kind), .problem = {}};
      }
    }
  }
  if (name == "level" && arguments == 1) {
    return ParseLevel(words[1]);
  }
  if (name == "timescale" && arguments == 1) {
    return ParseTimeScale(words[1]);
  }
  if (name == "weapon" && arguments == 1) {
    return ParseWeapon(words[1]);
  }
  // A known name with the wrong number of arguments ends here too, such as "level" alone or
  // "restart now".
  return Refused(fmt::format("'{}' is no command; the commands are {}", text, kList));
}

// Writes the form that Parse reads: Level(3) gives "level 3", which parses to the same command.
std::string ProgramCommand::Text() const {
  switch (kind_) {
    case Kind::Restart:
      return "restart";
    case Kind::Reload:
      return "reload";
    case Kind::Settings:
      return "settings";
    case Kind::Away:
      return "away";
    case Kind::Back:
      return "back";
    case Kind::Level:
      return fmt::format("level {}", level_);
    case Kind::TimeScale:
      return fmt::format("timescale {}", timeScale_);
    case Kind::Weapon:
      return fmt::format("weapon {}", tier_);
  }
  return {};
}

}  // namespace app
