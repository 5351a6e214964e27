#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One write the preference store hands to its file: a value of a kind, or a deletion.
struct PreferenceChange {
  enum class Kind { SetInteger, SetReal, Erase, EraseAll };

  Kind kind = Kind::SetInteger;
  std::string key;
  std::int64_t integer = 0;
  double real = 0.0;
};

}  // namespace platform
