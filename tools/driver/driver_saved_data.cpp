/*
 * Checks one member of the saved record in the preferences against an expected value, and fails
 * the run if it is absent or differs.
 */
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "driver/driver.h"

namespace ember {

void Driver::ExpectSave(std::string_view member, const PrefValue& value) {
  std::optional<Run> run;
  if (!engine) run.emplace(host);
  // The record is first stored by its first change.
  const std::string fresh = ToJson(GameSaveData::New(DateTimeHelper::GetTimeNow()), DateTimeHelper::Zone());
  // Text that does not parse gives a discarded value, which contains no member and so fails below.
  const auto record = nlohmann::json::parse(Prefs().GetString(DataManager::kSaveKey, fresh), nullptr, false);
  if (!record.contains(member)) Fail(fmt::format("the saved record has no member {}", member));

  const nlohmann::json& stored = record.at(member);
  const auto expected = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
  // A stored true is compared as 1.
  if ((stored.is_boolean() ? nlohmann::json(stored.get<bool>() ? 1 : 0) : stored) != expected)
    Fail(fmt::format("the saved record's {} is {}, not {}", member, stored.dump(), expected.dump()));
}

}  // namespace ember
