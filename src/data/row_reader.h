// Reads the members of one object of a table. A member that nobody asked for is most likely misspelt, so Finish rejects
// it.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/resources/record.h"

namespace ember {

class RowReader {
 public:
  explicit RowReader(const Record& record) : record(record) {}

  template <class T>
  void Value(std::string_view key, T& value) {
    record.Value(Known(key), value);
  }

  template <class T>
  void Required(std::string_view key, T& value) {
    record.Required(Known(key), value);
  }

  template <class Enum>
  void Choice(std::string_view key, Enum& value, std::string_view names) {
    value = Member(key).AsChoice<Enum>(names);
  }

  template <class Enum>
  void OptionalChoice(std::string_view key, Enum& value, std::string_view names) {
    record.Choice(Known(key), value, names);
  }

  Record Member(std::string_view key) { return record[Known(key)]; }

  void Finish() const {
    for (const auto& [key, member] : record.Members())
      if (std::find(known.begin(), known.end(), key) == known.end()) member.Fail("is not a field of this table");
  }

 private:
  std::string_view Known(std::string_view key) { return known.emplace_back(key); }

  const Record& record;
  std::vector<std::string_view> known;
};

}  // namespace ember
