/*
 * Keeps typed settings in memory and writes the changed ones to the host's store on Commit. Each
 * value is one string whose first character tells its type, so reading a key as another type gives
 * the fallback. Setters and deletions touch only the memory and note the key in `changed`; Commit
 * then looks up what each noted key holds now.
 */
#include "engine/resources/preferences.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "platform/host.h"

namespace ember {
namespace {

// Part of the stored form, where the integer 42 is "i42": changing one makes values already stored
// unreadable under their type.
constexpr char kInt = 'i', kFloat = 'f', kString = 's';

void Report(const std::exception& error) {
  LogWarning("{}", error.what());
  CurrentHost().Alert(error.what());
}

}  // namespace

Preferences::Preferences() {
  try {
    auto stored = CurrentHost().Store().Load();
    values.insert(stored.begin(), stored.end());
  } catch (const std::runtime_error& error) {
    // Reading and setting still work in memory, but Commit then writes nothing, so the stored
    // values that could not be loaded are left alone.
    readable = false;
    Report(error);
  }
}

bool Preferences::Has(std::string_view key) const { return values.find(key) != values.end(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  int value = fallback;
  // from_chars leaves `value` as it is when the text is no number or does not fit, so the fallback
  // stands.
  if (const auto text = Find(key, kInt)) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto text = Find(key, kFloat);
  if (!text) return fallback;
  char* end = nullptr;
  const float value = std::strtof(text->data(), &end);  // The view ends where its string does.
  return end == text->data() ? fallback : value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return std::string(Find(key, kString).value_or(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, kInt, fmt::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, kFloat, fmt::to_string(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, kString, value); }

void Preferences::Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // Noted before the erase, which would leave `key` dangling if it were a view of the entry's own
  // key.
  changed.emplace(key);
  values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& entry : values) changed.insert(entry.first);
  values.clear();
}

void Preferences::Commit() {
  if (changed.empty() || !readable) return;
  std::vector<platform::Storage::Change> changes;
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    // A changed key that has no value any more was deleted, which the empty optional tells the
    // store.
    changes.push_back({key, found == values.end() ? std::nullopt : std::optional(found->second)});
  }
  try {
    CurrentHost().Store().Commit(changes);
    // Cleared only on success, so after a failure the next Commit sends the same keys again.
    changed.clear();
    failing = false;
  } catch (const std::runtime_error& error) {
    // Only the first of several failures in a row is reported; a success makes the next one count
    // as new.
    if (!failing) Report(error);
    failing = true;
  }
}

std::optional<std::string_view> Preferences::Find(std::string_view key, char type) const {
  const auto found = values.find(key);
  if (found == values.end() || !found->second.starts_with(type)) return std::nullopt;
  return std::string_view(found->second).substr(1);
}

void Preferences::Set(std::string_view key, char type, std::string_view text) {
  // An equal value of the same type is no change and causes no write. A missing key or another
  // type finds nothing, which equals no text, not even an empty one.
  if (Find(key, type) == text) return;
  values.insert_or_assign(std::string(key), type + std::string(text));
  changed.emplace(key);
}

}  // namespace ember
