// The verbs of the play scripts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace ember {

struct ScriptWord {
  std::string text;
  bool quoted = false;

  int Int() const;
  double Number() const;
  Driver::PrefValue Value() const;  // A text if it is quoted, else an integer.
};

struct Verb {
  using Arguments = std::span<const ScriptWord>;

  std::string_view name;       // One or two words.
  std::string_view arguments;  // A word for each, in brackets if it may be left out.
  void (*run)(Driver&, Arguments);
};

const std::vector<Verb>& Verbs();

}  // namespace ember
