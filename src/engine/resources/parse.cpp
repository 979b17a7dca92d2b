/*
 * Turns the text of content into numbers, colours, choices and pointers to resources. The
 * splitting functions return views into the text they are given, so that text must outlive the
 * result. The Parse overloads build on them and on each other, and report bad input through
 * Expected, which throws with the offending text. Palette colours, sprites and templates are
 * looked up in Resources.
 */
#include "engine/resources/parse.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/resources/resources.h"

namespace ember {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
  throw ContentError(fmt::format("expected {}, not '{}'", what, text));
}

template <class Integer>
bool ReadWhole(std::string_view text, Integer& value, int base) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Both tests are needed: from_chars stops without an error at the first character that does not
  // fit, so "12px" would pass as 12. Overflow sets ec.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    // When no separator is left, end is npos and this takes the rest. "a,,b" gives "a", "" and
    // "b"; an empty text gives one empty part.
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The text is trimmed each round, so the last word is its prefix and its length is what to skip.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  return words;
}

void Parse(std::string_view text, int& value) {
  if (!ReadWhole(Trim(text), value, 10)) Expected("a whole number", text);
}

void Parse(std::string_view text, float& value) {
  // strtof needs a terminating zero, which a view does not promise.
  const std::string digits(Trim(text));
  char* end = nullptr;
  value = std::strtof(digits.c_str(), &end);
  // An empty string must be tested apart, as its end is also '\0'. The last test turns away "nan",
  // "inf" and numbers too large for a float, which strtof accepts or makes infinite.
  if (digits.empty() || *end != '\0' || !std::isfinite(value)) Expected("a number", text);
}

// The true spellings stand at the odd positions: "true" is 1 and "1" is 3, while "false" is 0 and
// "0" is 2.
void Parse(std::string_view text, bool& value) { value = ParseChoice(text, "false true 0 1") % 2 == 1; }

void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
  const auto numbers = Words(text);
  if (numbers.empty() || numbers.size() > 2) Expected("one or two numbers", text);
  // With a single number, front and back are the same word, so "3" gives (3, 3).
  Parse(numbers.front(), value.x);
  Parse(numbers.back(), value.y);
}

void Parse(std::string_view text, Color& value) {
  const std::size_t slash = text.find('/');
  const std::string_view name = Trim(text.substr(0, slash));
  if (name.starts_with('#')) {
    unsigned bits = 0;
    if ((name.size() != 7 && name.size() != 9) || !ReadWhole(name.substr(1), bits, 16)) Expected("#rrggbb[aa]", text);
    // Six digits move up to make room for an opaque alpha: ff8000 becomes ff8000ff, which the
    // shifts below split into 1, 0.502, 0 and 1.
    if (name.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
  } else if (const auto color = Resources::I().PaletteColor(name)) {
    value = *color;
  } else {
    Expected("a colour of the palette", text);
  }
  // Comes last, so it replaces the alpha of a palette colour and also that of "#rrggbbaa".
  if (slash != std::string_view::npos) Parse(text.substr(slash + 1), value.a);
}

void Parse(std::string_view text, Ease& value) {
  const auto ease = EaseNamed(text);
  if (!ease) Expected("the name of an ease", text);
  value = *ease;
}

void Parse(std::string_view text, const Sprite*& value) {
  value = text.empty() ? nullptr : &Resources::I().GetSprite(text);
}

void Parse(std::string_view text, const Template*& value) {
  value = text.empty() ? nullptr : &Resources::I().GetTemplate(text);
}

int ParseChoice(std::string_view text, std::string_view names) {
  const auto choices = Words(names);
  const auto choice = std::find(choices.begin(), choices.end(), Trim(text));
  if (choice == choices.end()) Expected(fmt::format("one of '{}'", names), text);
  // The position is the result, so reordering the names at a call changes what its content means.
  return static_cast<int>(choice - choices.begin());
}

std::string_view ChoiceName(int index, std::string_view names) {
  const auto choices = Words(names);
  // A negative index gives an empty name too. The view points into `names`, not into the local
  // list.
  return index >= 0 && index < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(index)]
                                                                : std::string_view{};
}

}  // namespace ember
