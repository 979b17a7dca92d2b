// The key-value store of everything the player keeps. A write is visible at once and reaches the host's storage with
// all others of its frame in one transaction, so there is nothing to flush. A key read as another type than it was
// written with gives the fallback.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/run.h"

namespace ember {

class Preferences {
 public:
  // A store that cannot be read is reported to the player, and is then left alone for the whole run.
  Preferences();

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // The engine calls this at the end of each frame. A failure is reported to the player once, and the writes are kept
  // for the next try.
  void Commit();

 private:
  std::optional<std::string_view> Find(std::string_view key, char type) const;
  void Set(std::string_view key, char type, std::string_view text);

  std::map<std::string, std::string, std::less<>> values;  // Each begins with the letter of its type.
  std::set<std::string, std::less<>> changed;
  bool readable = true, failing = false;
};

inline Preferences& Prefs() { return RunState<Preferences>(); }

}  // namespace ember
