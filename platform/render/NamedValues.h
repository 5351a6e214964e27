#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A short list of values by name, in the order first set. Materials hold a handful of
// properties, so a linear search beats a map and changing an existing value never allocates.
template <class T>
class NamedValues {
 public:
  struct Entry {
    std::string name;
    T value;
  };

  void Set(std::string_view name, const T& value) {
    if (T* existing = Find(name)) {
      *existing = value;
      return;
    }
    entries_.push_back({std::string(name), value});
  }
  T* Find(std::string_view name) {
    for (Entry& entry : entries_) {
      if (entry.name == name) {
        return &entry.value;
      }
    }
    return nullptr;
  }
  std::optional<T> Get(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) {
        return entry.value;
      }
    }
    return std::nullopt;
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
