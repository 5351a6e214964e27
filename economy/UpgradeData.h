#pragma once

#include <string>
#include <vector>

#include "platform/core/Resources.h"

namespace platform {
class RemoteConfig;
}

namespace Korvane::Tools::UpgradeSystem {

// The definition of one upgrade: its look, the preference key of its value, and the price and
// value of every purchase. Row i of the tables is purchase i + 1. The lists come from the remote
// configuration when it holds a well-formed list under the key, else from the default table;
// they are read anew on every use, never cached.
class UpgradeData : public platform::Asset {
 public:
  struct UpgradeLevel {
    int Price = 0;
    float Value = 0.0f;
  };

  // Sprite name.
  std::string Icon;
  std::string UpgradeName = "NAME_OF_UPGRADE";
  std::string pricesRemoteKey = "REMOTE_PRICE";
  std::string valuesRemoteKey = "REMOTE_VALUES";
  // One row per purchasable level; its length is the number of purchases.
  std::vector<UpgradeLevel> defaultUpgradeData;

  // The remote text is whole numbers joined by '*' (decimal numbers for the values, with a
  // point, whatever the locale). A list is dropped whole, for the default column, when the key
  // is absent or when any piece is empty or not a number (a negative price, a value that is not
  // finite or not above 0; a price of 0 is kept, a free level); a dropped list that was present
  // is logged. A remote list may be shorter or longer
  // than the default table, whose length counts the purchases.
  std::vector<int> PricesPerLevel(const platform::RemoteConfig& remote) const;
  std::vector<float> ValuesPerLevel(const platform::RemoteConfig& remote) const;
  // The same through the running world's remote configuration (the defaults without one).
  std::vector<int> PricesPerLevel() const;
  std::vector<float> ValuesPerLevel() const;
};

}  // namespace Korvane::Tools::UpgradeSystem
