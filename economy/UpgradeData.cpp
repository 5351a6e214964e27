/*
 * Turns a separated text from the remote configuration into one column of numbers, or copies that
 * column from the default table. Each overload taking a RemoteConfig gives RemoteList its key and
 * a test for single numbers; RemoteList cuts the text and reads each piece through ParsePiece. An
 * empty optional from there sends the caller to DefaultColumn. The overloads without a parameter
 * look up the running world's service first and then take the same path.
 */
#include "economy/UpgradeData.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/services/RemoteConfig.h"

namespace Korvane::Tools::UpgradeSystem {

namespace {

constexpr char kSeparator = '*';

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  // Blank text has no last character to measure to, so it leaves here as an empty view, which
  // ParsePiece refuses.
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// One piece, read whole in the fixed format: surrounding blanks and one leading '+' allowed.
template <class T>
std::optional<T> ParsePiece(std::string_view piece) {
  piece = Trim(piece);
  // The look at the second character keeps "+-5" from losing its plus and passing as -5.
  if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') {
    piece.remove_prefix(1);
  }
  T value{};
  const char* last = piece.data() + piece.size();
  const auto [end, error] = platform::ReadNumber(piece.data(), last, value);
  // Reading must stop exactly at the end of the piece: "12x" stops after 12 and is refused.
  if (piece.empty() || error != std::errc() || end != last) {
    return std::nullopt;
  }
  return value;
}

// The remote list under `key`, or none (with a warning when the text was there but unusable).
template <class T, class Acceptable>
std::optional<std::vector<T>> RemoteList(const platform::RemoteConfig& remote, std::string_view key,
                                         Acceptable acceptable) {
  const std::optional<std::string> text = remote.GetText(key);
  if (!text) {
    return std::nullopt;
  }
  std::vector<T> values;
  std::string_view rest = *text;
  while (true) {
    const std::size_t end = rest.find(kSeparator);
    // Without a further separator `end` is npos, and substr then takes all that is left. "10*20*"
    // gives "10", "20" and an empty last piece, which drops the whole list; empty text fails
    // likewise, so a returned list holds at least one number.
    const std::string_view piece = rest.substr(0, end);
    const std::optional<T> value = ParsePiece<T>(piece);
    if (!value || !acceptable(*value)) {
      platform::LogWarning(
          "Remote list '{}' = \"{}\": \"{}\" is not a usable number; using the "
          "default table",
          key, *text, piece);
      return std::nullopt;
    }
    values.push_back(*value);
    if (end == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(end + 1);
  }
  return values;
}

template <class T, class Column>
std::vector<T> DefaultColumn(const std::vector<UpgradeData::UpgradeLevel>& table, Column column) {
  std::vector<T> values;
  values.reserve(table.size());
  for (const UpgradeData::UpgradeLevel& row : table) {
    values.push_back(row.*column);
  }
  return values;
}

const platform::RemoteConfig* RunningRemote() {
  const platform::World* world = platform::World::Current();
  return world != nullptr ? world->FindService<platform::RemoteConfig>() : nullptr;
}

}  // namespace

std::vector<int> UpgradeData::PricesPerLevel(const platform::RemoteConfig& remote) const {
  if (auto prices =
          RemoteList<int>(remote, pricesRemoteKey, [](int price) { return price >= 0; })) {
    // Moves the vector out of the optional; returning `*prices` plainly would copy it.
    return std::move(*prices);
  }
  return DefaultColumn<int>(defaultUpgradeData, &UpgradeLevel::Price);
}

std::vector<float> UpgradeData::ValuesPerLevel(const platform::RemoteConfig& remote) const {
  // A value is the upgraded stat itself, a time in seconds: 0 or less would fire every frame
  // or shoot nothing.
  if (auto values = RemoteList<float>(remote, valuesRemoteKey, [](float value) {
        // NaN already fails the comparison; isfinite is needed for positive infinity, which passes
        // it.
        return value > 0.0f && std::isfinite(value);
      })) {
    return std::move(*values);
  }
  return DefaultColumn<float>(defaultUpgradeData, &UpgradeLevel::Value);
}

std::vector<int> UpgradeData::PricesPerLevel() const {
  if (const platform::RemoteConfig* remote = RunningRemote()) {
    return PricesPerLevel(*remote);
  }
  return DefaultColumn<int>(defaultUpgradeData, &UpgradeLevel::Price);
}

std::vector<float> UpgradeData::ValuesPerLevel() const {
  if (const platform::RemoteConfig* remote = RunningRemote()) {
    return ValuesPerLevel(*remote);
  }
  return DefaultColumn<float>(defaultUpgradeData, &UpgradeLevel::Value);
}

}  // namespace Korvane::Tools::UpgradeSystem
