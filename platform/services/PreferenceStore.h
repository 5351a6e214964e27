#pragma once

#include <string_view>

namespace platform {

// Small values the game keeps between runs (progress, money, settings), by text key.
//
// Ints and floats are separate kinds: a key holds one value of one kind, a write of the other
// kind replaces it, and reading a key as the kind it does not hold gives the fallback, as for an
// absent key. Every write is committed before the call returns. A NaN float is refused with a
// warning and the stored value is kept.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int fallback) const = 0;
  virtual float GetFloat(std::string_view key, float fallback) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  // Whether the key holds a value of either kind.
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace platform
