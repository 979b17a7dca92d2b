// Members that live in the preference store: they read and assign like an int or a bool, and cache nothing. The key is
// not copied, so it must be a literal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/resources/preferences.h"

namespace ember {

// The sum, held at the limits of an int.
constexpr int SaturatingAdd(int value, std::int64_t change) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds to the integer preference `key` and returns the new value.
inline int AddToPreference(std::string_view key, std::int64_t change) {
  const int sum = SaturatingAdd(Prefs().GetInt(key), change);
  Prefs().SetInt(key, sum);
  return sum;
}

class StoredInt {
 public:
  // A stored value outside [lowest, highest] reads as the fallback.
  constexpr explicit StoredInt(std::string_view key, int fallback = 0, int lowest = std::numeric_limits<int>::min(),
                               int highest = std::numeric_limits<int>::max())
      : key(key), fallback(fallback), lowest(lowest), highest(highest) {}
  StoredInt(const StoredInt&) = delete;

  int Get() const {
    const int value = Prefs().GetInt(key, fallback);
    return value < lowest || value > highest ? fallback : value;
  }
  operator int() const { return Get(); }

  // A value above `highest` is stored as `highest`.
  StoredInt& operator=(int value) {
    Prefs().SetInt(key, std::min(value, highest));
    return *this;
  }
  StoredInt& operator=(const StoredInt& other) { return *this = other.Get(); }
  StoredInt& operator+=(int change) { return *this = SaturatingAdd(Get(), change); }

 private:
  std::string_view key;
  int fallback, lowest, highest;
};

// True when the stored integer is 1.
class StoredFlag {
 public:
  constexpr explicit StoredFlag(std::string_view key, bool fallback = false) : key(key), fallback(fallback) {}
  StoredFlag(const StoredFlag&) = delete;

  bool Get() const { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }
  operator bool() const { return Get(); }

  StoredFlag& operator=(bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
    return *this;
  }
  StoredFlag& operator=(const StoredFlag& other) { return *this = other.Get(); }

 private:
  std::string_view key;
  bool fallback;
};

}  // namespace ember
