/*
 * Loads the text tables on first use and answers lookups in the current language. The public
 * lookups go through Read, so no caller has to load first. A row holds its texts in the order of
 * the languages, and one column index, set by SetLanguage, picks from all rows. LocalizeLabel adds
 * line breaks and letter case to a text found this way.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/text/text_case.h"
#include "platform/host.h"

namespace ember {

void Localization::Read() {
  // A filled language list is the mark that the tables were read.
  if (!languages.empty()) return;
  try {
    for (const std::string& path : CurrentHost().Content().List("localisation/"))
      if (path.ends_with(".tsv")) ReadTable(path, Resources::I().ReadFile(path));
  } catch (const ContentError&) {
    // Clearing both leaves no half-read tables behind, and the next call reads again.
    languages.clear();
    rows.clear();
    throw;
  }
}

void Localization::ReadTable(const std::string& path, std::string_view table) {
  int lineNumber = 0;
  for (std::string_view line : Split(table, '\n')) {
    ++lineNumber;
    if (Trim(line).empty()) continue;
    const auto fail = [&](std::string_view problem) {
      throw ContentError(fmt::format("{}:{}: {}", path, lineNumber, problem));
    };
    const auto cells = Split(line, '\t');
    std::vector<std::string> texts(cells.begin() + 1, cells.end());
    if (lineNumber == 1) {
      // The first table read sets the languages; later ones must name the same in the same order,
      // as one column serves all.
      if (languages.empty()) languages = texts;
      if (texts != languages) fail("the languages differ from those of the other tables");
    } else if (texts.size() != languages.size() || std::count(texts.begin(), texts.end(), "") > 0) {
      fail(fmt::format("'{}' needs a text in each of the {} languages", cells[0], languages.size()));
    } else if (!rows.emplace(cells[0], std::move(texts)).second) {
      fail(fmt::format("the key '{}' is there already", cells[0]));
    }
  }
}

const std::vector<std::string>& Localization::Languages() {
  Read();
  return languages;
}

const std::string& Localization::Language() { return Languages().at(column); }

void Localization::SetLanguage(std::string_view name) {
  Read();
  const auto language = std::find(languages.begin(), languages.end(), name);
  if (language == languages.end()) throw ContentError(fmt::format("the text tables have no language '{}'", name));
  // Set before the event, because subscribers fetch their texts while it is raised. An unknown
  // name has thrown by now and leaves the language as it was.
  column = language - languages.begin();
  onLanguageChanged.Raise();
}

bool Localization::Has(std::string_view key) { return Rows().contains(key); }

std::string Localization::Get(std::string_view key) {
  if (const auto row = Rows().find(key); row != rows.end()) return row->second[column];
  LogError("there is no text with the key '{}'", key);
  return std::string(key);
}

const std::map<std::string, std::vector<std::string>, std::less<>>& Localization::Rows() {
  Read();
  return rows;
}

std::string LocalizeLabel::Resolve() const {
  std::string text = Localized(key);
  // Must come before the change of case: ToUpper would turn the n into N and the mark would no
  // longer be found.
  for (std::size_t at = 0; isNewLine && (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  switch (typeText) {
    case TypeText::abc: return ToLower(text);
    case TypeText::ABC: return ToUpper(text);
    case TypeText::Abc: return FirstCharToUpper(text);
    case TypeText::AbcAbc: return ToTitleCase(text);
    case TypeText::AsWritten: break;
  }
  return text;
}

}  // namespace ember
