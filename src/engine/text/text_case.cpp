/*
 * Changes the case of UTF-8 text through a small table of capitals. Mapped decodes the text,
 * passes each character outside a colour tag to a rule together with the one before it, and
 * encodes the result. The four public functions differ only in that rule, and all of them recase
 * through Recased.
 */
#include "engine/text/text_case.h"

#include <iterator>
#include <stdexcept>

#include <utf8cpp/utf8.h>

namespace ember {
namespace {

// Runs of capitals, each `distance` before its small letter. Owning these few keeps the process's locale out of it.
struct Capitals {
  // With a stride of 2 capitals and small letters alternate, so only every second code point from
  // first is a capital.
  char32_t first, last, stride, distance;
};

constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},
    {U'Ŋ', U'Ŷ', 2, 1},  {U'Ơ', U'Ơ', 1, 1},  {U'Ư', U'Ư', 1, 1},  {U'Ạ', U'Ỹ', 2, 1},
};

char32_t Recased(char32_t letter, bool upper) {
  for (const Capitals& run : kCapitals) {
    // Small é, U+00E9, less 32 is U+00C9, which lies in a run, so it becomes É. For characters
    // below the distance the subtraction wraps to a huge value that no run contains.
    const char32_t capital = upper ? letter - run.distance : letter;
    if (capital >= run.first && capital <= run.last && (capital - run.first) % run.stride == 0)
      return upper ? capital : capital + run.distance;
  }
  return letter;
}

// `change` gets each character and the one before it, 0 at the start. Colour tags stay as they are.
template <class Change>
std::string Mapped(std::string_view text, Change change) {
  std::string result;
  char32_t previous = 0;
  bool inTag = false;
  for (auto next = text.begin(); next != text.end();) {
    const std::string_view rest = text.substr(next - text.begin());
    inTag = inTag || rest.starts_with("<color") || rest.starts_with("</color");
    // Throws on invalid UTF-8, so callers must repair such text first, as TextLayout::Set does.
    const char32_t letter = utf8::next(next, text.end());
    utf8::append(inTag ? letter : change(letter, previous), std::back_inserter(result));
    // Tags do not count as a previous character: in "<color=gold>final" the f is still the first.
    if (!inTag) previous = letter;
    inTag = inTag && letter != '>';
  }
  return result;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  return Mapped(text, [](char32_t letter, char32_t) { return Recased(letter, true); });
}

std::string ToLower(std::string_view text) {
  return Mapped(text, [](char32_t letter, char32_t) { return Recased(letter, false); });
}

std::string FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  return Mapped(input, [](char32_t letter, char32_t previous) { return previous ? letter : Recased(letter, true); });
}

std::string ToTitleCase(std::string_view input) {
  constexpr std::u32string_view kBetweenWords = U" \n\t-(/\"¿¡";
  return Mapped(input, [&](char32_t letter, char32_t previous) {
    // Letters inside a word are made small, so "QUARTER-FINAL" becomes "Quarter-Final". An
    // apostrophe does not start a word.
    return Recased(letter, !previous || kBetweenWords.find(previous) != std::u32string_view::npos);
  });
}

}  // namespace ember
