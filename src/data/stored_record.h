// Reading the records that are stored as text. One that is damaged is set aside, so that nothing is lost for good and
// the other records carry on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/resources/preferences.h"
#include "engine/resources/record.h"

namespace ember {

// Moves the text under `key` to `key` + ".damaged", and logs why.
void SetAsideDamagedRecord(std::string_view key, std::string_view problem);

// What `parse` makes of the text under `key`. None when there is no text, or when `parse` throws a ContentError.
template <class Parser>
std::optional<std::invoke_result_t<Parser, std::string_view>> ReadStoredRecord(std::string_view key, Parser parse) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return parse(text);
  } catch (const ContentError& error) {
    SetAsideDamagedRecord(key, error.what());
    return std::nullopt;
  }
}

// For the parsers. Each throws a ContentError for what it does not find.
void ReadJsonObject(std::string_view text, const std::function<void(const Record&)>& read);
Record AsObject(const Record& record);
int IntWithin(const Record& record, int lowest, int highest);

// An index that is outside [0, count) reads as 0.
void ReadIndex(const Record& object, std::string_view key, int& index, int count);

}  // namespace ember
