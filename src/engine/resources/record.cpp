/*
 * Reads typed values out of JSON and throws on a mismatch instead of converting. Each step down to
 * a member or item lengthens the path in `where`, which Fail puts in front of its message. The
 * number, bool and string reads check before they write, so a failed one leaves the caller's value
 * as it was.
 */
#include "engine/resources/record.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace ember {

bool Record::Has(std::string_view key) const { return json->is_object() && json->contains(key); }

Record Record::operator[](std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  const auto member = json->find(key);
  if (member == json->end()) Fail(fmt::format("needs the member '{}'", key));
  return {*member, fmt::format("{}/{}", where, key)};
}

std::vector<Record> Record::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Record> items;
  // The size is taken before the item goes in, so the first one is labelled [0].
  for (const auto& item : *json) items.emplace_back(item, fmt::format("{}[{}]", where, items.size()));
  return items;
}

std::vector<std::pair<std::string, Record>> Record::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, Record>> members;
  for (const auto& member : json->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

bool Record::IsText() const { return json->is_string(); }
bool Record::IsNumber() const { return json->is_number(); }
bool Record::IsList() const { return json->is_array(); }
bool Record::IsObject() const { return json->is_object(); }

void Record::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", where, problem)); }

void Record::Into(int& value) const {
  using Limits = std::numeric_limits<int>;
  // Compared as a double, so that 3000000000 is refused here rather than cut down to an int. A
  // number written as 2.0 counts as a float in the JSON library and is refused too.
  if (!json->is_number_integer() || json->get<double>() < Limits::min() || json->get<double>() > Limits::max())
    Fail("expected a whole number");
  value = json->get<int>();
}

void Record::Into(float& value) const {
  if (!IsNumber() || std::abs(json->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
  value = json->get<float>();
}

void Record::Into(bool& value) const {
  if (!json->is_boolean()) Fail("expected true or false");
  value = json->get<bool>();
}

void Record::Into(std::string& value) const {
  if (!IsText()) Fail("expected a text");
  value = json->get<std::string>();
}

void Record::Into(Vec2& value) const {
  // The explicit template argument reaches the version that parses text; a plain call would pick
  // this overload again and never end.
  if (IsText()) return Into<Vec2>(value);
  const auto numbers = IsNumber() ? std::vector{As<float>()} : As<std::vector<float>>();
  if (numbers.empty() || numbers.size() > 2) Fail("expected one or two numbers");
  // A single number fills both: 3 gives (3, 3), while [3, 4] gives (3, 4).
  value = {numbers.front(), numbers.back()};
}

int Record::ChoiceIndex(std::string_view names) const {
  const auto text = As<std::string>();
  try {
    return ParseChoice(text, names);
  } catch (const ContentError& error) {
    Fail(error.what());
  }
}

}  // namespace ember
