// Reads the values that content spells as text. Each function throws a ContentError that says what it expected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace ember {

struct Sprite;
class Template;

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);  // Keeps empty parts.
std::vector<std::string_view> Words(std::string_view text);

void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, Vec2& value);   // "x y", or one number for both.
void Parse(std::string_view text, Color& value);  // "#rrggbb", "#rrggbbaa" or a palette name; "ink/0.5" sets the alpha.
void Parse(std::string_view text, Ease& value);
void Parse(std::string_view text, const Sprite*& value);    // Empty is null.
void Parse(std::string_view text, const Template*& value);  // Empty is null.

// Items are separated by commas if there are any, else by spaces.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view item : text.find(',') == std::string_view::npos ? Words(text) : Split(text, ',')) {
    T value{};
    Parse(Trim(item), value);
    values.push_back(std::move(value));
  }
}

// The position of `text` among the space-separated `names`.
int ParseChoice(std::string_view text, std::string_view names);
// The name at `index` among the space-separated `names`; empty past their end.
std::string_view ChoiceName(int index, std::string_view names);

}  // namespace ember
