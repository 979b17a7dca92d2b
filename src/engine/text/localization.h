// The game's texts in every language: tab-separated tables under localisation/, each with a header row of language
// names and the key in the first column. A key that no table has is logged as an error and shown as it is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "engine/text/format.h"

namespace ember {

class Localization {
 public:
  static Localization& I() { return RunState<Localization>(); }

  Event<> onLanguageChanged;

  // Reads the tables once. Throws a ContentError for a short row, an empty cell or a repeated key.
  void Read();
  const std::vector<std::string>& Languages();
  const std::string& Language();
  void SetLanguage(std::string_view name);

  bool Has(std::string_view key);
  std::string Get(std::string_view key);
  const std::map<std::string, std::vector<std::string>, std::less<>>& Rows();

 private:
  void ReadTable(const std::string& path, std::string_view table);

  std::vector<std::string> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> rows;
  std::size_t column = 0;
};

// The text of `key` in the current language, with the arguments, if any, put in.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(args) == 0) {
    return Localization::I().Get(key);
  } else {
    return Format(Localization::I().Get(key), args...);
  }
}

// The binding of a text to a key, with a case style.
struct LocalizeLabel {
  enum class TypeText { abc, ABC, Abc, AbcAbc, AsWritten };

  std::string key;
  TypeText typeText = TypeText::AsWritten;
  bool isNewLine = true;  // Turns the two characters backslash and n into a line break.

  std::string Resolve() const;
};

}  // namespace ember
