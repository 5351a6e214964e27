#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// Small values the game keeps between runs (progress, money, settings), by text key.
//
// Ints and floats are separate kinds: a key holds one value of one kind, a write of the other
// kind replaces it, and reading a key as the kind it does not hold gives the fallback, as for an
// absent key. A write is read back at once; a store on disk writes it in the background, in the
// order the writes were made, each group (PreferenceGroup) as one transaction when its outermost
// scope ends, so a process killed in between keeps all of the group or none. A NaN float is
// refused with a warning and the stored value is kept.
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

  // Groups nest; only the outermost end commits. A store that commits nothing it keeps (one in
  // memory) needs neither.
  virtual void BeginGroup() {}
  virtual void EndGroup() {}

  // Empty while the saves reach the disk; otherwise why the latest did not. The values stay
  // readable for the run and are written again at the next group's end or RetryFailedSaves.
  virtual std::string SaveTrouble() const { return {}; }
  // Writes again what could not be written (the game calls it when a level ends).
  virtual void RetryFailedSaves() {}
  // Waits at most `limit` until every save made so far is written or has failed; false when
  // the time ran out first.
  virtual bool WaitForSaves(std::chrono::milliseconds /*limit*/) { return true; }
};

// The writes made while it lives are one group: saved together, or not at all if the process
// dies before the scope ends. An exception leaving the scope still commits what was written, as
// separate writes would have.
class PreferenceGroup {
 public:
  explicit PreferenceGroup(PreferenceStore& store) : store_(store) { store_.BeginGroup(); }
  PreferenceGroup(const PreferenceGroup&) = delete;
  PreferenceGroup& operator=(const PreferenceGroup&) = delete;
  ~PreferenceGroup() { store_.EndGroup(); }

 private:
  PreferenceStore& store_;
};

}  // namespace platform
