/*
 * Collects log lines in memory and rewrites the whole file on Save, old lines first.
 */
#include "services/local/json_lines_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {

void JsonLinesFile::Append(std::string_view kind, std::string_view subject,
                           const platform::EventParameters& parameters) {
  nlohmann::ordered_json line{{"time", CurrentHost().Now().unixMilliseconds}, {std::string(kind), subject}};
  for (const platform::EventParameter& parameter : parameters)
    std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
  unsaved += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

bool JsonLinesFile::Save() {
  std::string lines = CurrentHost().ReadDataFile(name).value_or("") + std::exchange(unsaved, {});
  // Cuts at a line end: with 15 bytes and a limit of 10 the search starts at index 4, so a newline
  // there keeps exactly 10.
  if (lines.size() > maxBytes) lines.erase(0, lines.find('\n', lines.size() - maxBytes - 1) + 1);
  return CurrentHost().WriteDataFile(name, lines);
}

}  // namespace ember
