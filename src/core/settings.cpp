/*
 * Looks a setting up in the shipped table and then lets a launch option replace it. The three
 * typed getters share one template, and every call reads afresh.
 */
#include "core/settings.h"

#include "engine/resources/resources.h"
#include "platform/host.h"

namespace ember {
namespace {

Record Shipped() { return Resources::I().Table("Settings"); }

template <class T>
T Read(std::string_view name) {
  // Read even when an option overrides it, so that the name and type are checked against the table
  // first.
  T value = Shipped()[name].As<T>();
  const auto& overrides = CurrentHost().Options().settings;
  if (const auto found = overrides.find(std::string(name)); found != overrides.end()) {
    try {
      Parse(found->second, value);
    } catch (const ContentError& error) {
      // Thrown again to add the setting's name to the parser's message.
      throw ContentError(fmt::format("The launch setting '{}': {}", name, error.what()));
    }
  }
  return value;
}

}  // namespace

std::string Settings::Text(std::string_view name) { return Read<std::string>(name); }
int Settings::Int(std::string_view name) { return Read<int>(name); }
bool Settings::Flag(std::string_view name) { return Read<bool>(name); }

// Compares names only; a malformed value shows up when that setting is read.
void Settings::CheckOverrides() {
  for (const auto& [name, value] : CurrentHost().Options().settings)
    if (!Shipped().Has(name)) throw ContentError(fmt::format("There is no setting called '{}'", name));
}

}  // namespace ember
