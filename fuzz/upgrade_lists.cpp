// An upgrade's price and value lists from remote text ("100*150*250"): the input up to its
// first NUL is the price list, the rest the value list (the whole input is both without one).
// Whatever the text, the lists hold only what a purchase can use: prices of 0 or more, finite
// values above 0; text that cannot be read whole gives the default table's column.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/UpgradeData.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/services/MemoryRemoteConfig.h"
#include "platform/testing/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Korvane::Tools::UpgradeSystem::UpgradeData;
  const std::vector<std::string_view> parts = fuzz::Split(fuzz::AsText(data, size), '\0', 2);
  platform::testing::TestWorld world;
  world.Remote().Set("Prices", parts.front());
  world.Remote().Set("Values", parts.back());

  UpgradeData upgrade;
  upgrade.pricesRemoteKey = "Prices";
  upgrade.valuesRemoteKey = "Values";
  upgrade.defaultUpgradeData = {{100, 0.5f}, {200, 0.4f}, {400, 0.3f}};

  const std::vector<int> prices = upgrade.PricesPerLevel();
  const std::vector<float> values = upgrade.ValuesPerLevel();
  fuzz::Require(!prices.empty() && !values.empty(), "a list has at least one entry");
  for (const int price : prices) {
    fuzz::Require(price >= 0, "no price is negative");
  }
  for (const float value : values) {
    fuzz::Require(value > 0.0f && std::isfinite(value), "every value is finite and above 0");
  }
  return 0;
}
