// The key-value store of everything the player keeps. A write is visible at once and reaches the host's storage with all
// others of its frame in one transaction, so there is nothing to flush. A key read as another type than it was written
// with gives the fallback.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/run.h"

namespace ember {

class Preferences {
 public:
  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // The engine calls this at the end of each frame.
  void Commit();
};

inline Preferences& Prefs() { return RunState<Preferences>(); }

}  // namespace ember
