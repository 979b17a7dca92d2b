/*
 * Runs the text of a script against a Driver, one line at a time. RunScript splits a line into
 * words, RunLine finds the verb that those words begin with and hands it the rest, and an
 * exception on the way is thrown again with the script's name, the line's number and its text.
 * Nothing is checked ahead, so the lines before a bad one have already been played.
 */
#include "driver/script.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "driver/verbs.h"

namespace ember {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// A text ends at a quote that ends a word, so it may hold apostrophes.
std::size_t ClosingQuote(std::string_view line) {
  // Starts at 1, past the opening quote. In 'it's on' the quote before the s is passed over, since
  // no blank follows it.
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i] == '\'' && (i + 1 == line.size() || kBlanks.find(line[i + 1]) != std::string_view::npos)) return i;
  throw DriverError("a text lacks its closing quote");
}

std::vector<ScriptWord> Split(std::string_view line) {
  std::vector<ScriptWord> words;
  while (true) {
    // On a line of blanks the search gives npos, and remove_prefix may not go past the end; hence
    // the min.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (line.empty() || line.front() == '#') return words;
    const bool quoted = line.front() == '\'';
    // A quoted word keeps both its quotes here, so that its size is also the distance to move on
    // below.
    const std::string_view word = line.substr(0, quoted ? ClosingQuote(line) + 1 : line.find_first_of(kBlanks));
    words.push_back({std::string(quoted ? word.substr(1, word.size() - 2) : word), quoted});
    line.remove_prefix(word.size());
  }
}

void RunLine(Driver& driver, Verb::Arguments words) {
  const auto sameText = [](const ScriptWord& a, const ScriptWord& b) { return a.text == b.text; };
  for (const Verb& verb : Verbs()) {
    const std::vector<ScriptWord> name = Split(verb.name);
    // The first verb that fits wins, so a name that begins with another verb's whole name must
    // stand before it in the table.
    if (words.size() < name.size() || !std::equal(name.begin(), name.end(), words.begin(), sameText)) continue;
    const Verb::Arguments arguments = words.subspan(name.size());
    const std::size_t most = Split(verb.arguments).size();
    const std::size_t optional = std::count(verb.arguments.begin(), verb.arguments.end(), '[');
    // For "NAME [N]" most is 2 and optional is 1: one or two arguments pass, none or three throw.
    if (arguments.size() > most || arguments.size() + optional < most)
      throw DriverError(fmt::format("write it as: {} {}", verb.name, verb.arguments));
    verb.run(driver, arguments);
    // Checked after each verb, so a logged error is blamed on the line that caused it.
    return driver.ExpectNoErrors();
  }
  throw DriverError("unknown verb");
}

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::string_view name) {
  std::istringstream lines{std::string(script)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (const std::vector<ScriptWord> words = Split(line); !words.empty()) RunLine(driver, words);
    } catch (const std::exception& error) {
      throw DriverError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
}

void RunScriptFile(Driver& driver, const std::filesystem::path& file) {
  const auto script = platform::ReadWholeFile(file);
  if (!script) throw DriverError(fmt::format("cannot read {}", file.string()));
  RunScript(driver, *script, file.string());
}

}  // namespace ember
