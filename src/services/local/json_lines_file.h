// A log in the data folder, one JSON object a line, each stamped with the time. It keeps within its size by dropping
// its oldest lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/analytics.h"

namespace ember {

class JsonLinesFile {
 public:
  JsonLinesFile(std::string name, std::size_t maxBytes) : name(std::move(name)), maxBytes(maxBytes) {}

  // Adds {"time": …, kind: subject, "parameters": {…}}, in memory.
  void Append(std::string_view kind, std::string_view subject, const platform::EventParameters& parameters = {});
  bool HasUnsaved() const { return !unsaved.empty(); }
  bool Save();  // False when the file could not be written; the lines are dropped either way.

 private:
  std::string name;
  std::size_t maxBytes;
  std::string unsaved;
};

}  // namespace ember
