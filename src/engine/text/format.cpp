/*
 * Fills the numbered placeholders of a string with typed arguments. FormatList scans for braces
 * and hands what stands between a pair to FormatItem, which splits it into index, width and
 * pattern. FormatValue then makes the text, by way of ReadStyle and FormatNumber if a number has a
 * pattern. Nothing is kept between calls, and a ContentError thrown on the way gets the whole
 * format added by FormatList.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <utf8cpp/utf8.h>

#include "engine/base/log.h"
#include "engine/resources/parse.h"

namespace ember {
namespace {

struct NumberStyle {
  int wholeDigits = 1, minDecimals = 0, maxDecimals = 0;
  bool grouped = false, percent = false;
};

// A letter with a precision ("N0", "F2", "D2", "P0"), or a picture of the digits ("00", "0.##", "#,##0", "0%").
NumberStyle ReadStyle(std::string_view pattern) {
  // The first character is read unchecked, so the pattern must not be empty; FormatValue sees to
  // that. For D the precision is the least number of whole digits, for the other letters the exact
  // number of decimals.
  if (const char letter = pattern[0]; std::string_view("NFDP").find(letter) != std::string_view::npos) {
    int precision = letter == 'D' ? 1 : 2;
    if (pattern.size() > 1) Parse(pattern.substr(1), precision);
    if (letter == 'D') return {precision};
    return {1, precision, precision, letter != 'F', letter == 'P'};
  }
  if (pattern.find_first_not_of("0#.,%") != std::string_view::npos) throw ContentError("unknown number pattern");
  const auto count = [](std::string_view part, char c) {
    return static_cast<int>(std::count(part.begin(), part.end(), c));
  };
  // The second part keeps its point, which the counts ignore, and is empty without one. "0.##"
  // gives one whole digit and 0 to 2 decimals.
  const std::string_view whole = pattern.substr(0, pattern.find('.')), decimals = pattern.substr(whole.size());
  return {std::max(count(whole, '0'), 1), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'),
          count(whole, ',') > 0, count(pattern, '%') > 0};
}

std::string FormatNumber(double value, const NumberStyle& style) {
  // Halves round away from zero.
  const double digits = std::round(std::abs(value) * (style.percent ? 100 : 1) * std::pow(10, style.maxDecimals));
  // The digits are printed as one whole number, padded so that the cut leaves a whole digit: 0.05
  // with "0.00" becomes 5, then "005", then "0" and "05".
  std::string whole = fmt::format("{:0{}.0f}", digits, style.wholeDigits + style.maxDecimals);
  std::string decimals = whole.substr(whole.size() - style.maxDecimals);
  whole.resize(whole.size() - style.maxDecimals);
  while (static_cast<int>(decimals.size()) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
  if (style.grouped)
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ",");
  // A value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00".
  return fmt::format("{}{}{}{}{}", value < 0 && digits > 0 ? "-" : "", whole, decimals.empty() ? "" : ".", decimals,
                     style.percent ? "%" : "");
}

std::string FormatValue(const FormatArgument& argument, std::string_view pattern) {
  if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
  const auto* integer = std::get_if<std::int64_t>(&argument.value);
  const double number = integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
  if (!pattern.empty()) return FormatNumber(number, ReadStyle(pattern));
  // Seven significant digits hide the tail of a widened float, so 0.1f gives "0.1".
  return integer ? std::to_string(*integer) : fmt::format("{:.7g}", number);
}

// What stands between the braces: index[,width][:pattern].
std::string FormatItem(std::string_view item, std::initializer_list<FormatArgument> arguments) {
  const std::string_view head = item.substr(0, item.find(':'));
  const auto numbers = Split(head, ',');
  int index = 0, width = 0;
  Parse(numbers[0], index);
  if (numbers.size() > 1) Parse(numbers[1], width);
  if (index < 0 || index >= static_cast<int>(arguments.size()))
    throw ContentError(fmt::format("no argument {}", index));

  // Without a colon the head is the whole item; the min then keeps substr from starting past the
  // end, and the pattern is empty.
  const std::string text = FormatValue(arguments.begin()[index], item.substr(std::min(head.size() + 1, item.size())));
  // Counts code points, not bytes. A positive width pads on the left, a negative one on the right.
  const auto length = static_cast<int>(utf8::unchecked::distance(text.begin(), text.end()));
  const std::string padding(std::max(std::abs(width) - length, 0), ' ');
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) try {
  std::string result;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Writes one brace of the two; the loop's own step passes the second.
      result += format[i++];
    } else if (format[i] == '{') {
      const std::size_t close = rest.find('}');
      if (close == std::string_view::npos) throw ContentError("a brace is not closed");
      result += FormatItem(rest.substr(1, close - 1), arguments);
      // Stops on the closing brace, which the loop's step then passes.
      i += close;
    } else {
      result += format[i];
    }
  }
  return result;
} catch (const ContentError& error) {
  throw ContentError(fmt::format("the format '{}': {}", format, error.what()));
}

}  // namespace ember
