/*
 * Turns stored text into a record and checks the values in it. Failures surface as a ContentError,
 * which ReadStoredRecord answers by calling SetAsideDamagedRecord.
 */
#include "data/stored_record.h"

#include <nlohmann/json.hpp>

namespace ember {

void SetAsideDamagedRecord(std::string_view key, std::string_view problem) {
  const std::string damagedKey = fmt::format("{}.damaged", key);
  // Copied before the original is deleted. A text set aside earlier under the same key is
  // overwritten.
  Prefs().SetString(damagedKey, Prefs().GetString(key));
  Prefs().Delete(key);
  LogWarning("The stored record '{}' starts anew, and its old text is kept as '{}': {}", key, damagedKey, problem);
}

void ReadJsonObject(std::string_view text, const std::function<void(const Record&)>& read) {
  // The `false` keeps nlohmann from throwing its own exception, which ReadStoredRecord does not
  // catch.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) throw ContentError("it is no JSON");
  read(AsObject(Record(document, "the record")));
}

Record AsObject(const Record& record) {
  if (!record.IsObject()) record.Fail("must be an object");
  return record;
}

int IntWithin(const Record& record, int lowest, int highest) {
  const int value = record.As<int>();
  if (value < lowest || value > highest) record.Fail(fmt::format("must be from {} to {}", lowest, highest));
  return value;
}

void ReadIndex(const Record& object, std::string_view key, int& index, int count) {
  object.Value(key, index);
  // With a count of 5, an index of 5 reads as 0. A count of 0 also gives 0, though no entry
  // exists.
  if (index < 0 || index >= count) index = 0;
}

}  // namespace ember
