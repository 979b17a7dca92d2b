// A value inside a JSON document that knows where it stands, so that a wrong or missing one throws a ContentError that
// names the file and the item. It is a view: the document must outlive it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/log.h"
#include "engine/resources/parse.h"

namespace ember {

class Record {
 public:
  Record(const nlohmann::json& value, std::string where) : json(&value), where(std::move(where)) {}

  bool Has(std::string_view key) const;
  Record operator[](std::string_view key) const;
  std::vector<Record> Items() const;
  std::vector<std::pair<std::string, Record>> Members() const;  // Sorted by name.

  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;
  bool IsObject() const;
  const nlohmann::json& Json() const { return *json; }
  const std::string& Where() const { return where; }

  // T is a number, a bool, a type that Parse reads from text (a Vec2 may also be a list), a vector of T, or a class
  // with a member `void Read(const Record&)`.
  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }

  // An absent member keeps `value` as it is. Returns whether it was there.
  template <class T>
  bool Value(std::string_view key, T& value) const {
    if (Has(key)) (*this)[key].Into(value);
    return Has(key);
  }

  template <class T>
  void Required(std::string_view key, T& value) const {
    (*this)[key].Into(value);
  }

  // `names` lists the enumerators from 0 on, separated by spaces.
  template <class Enum>
  Enum AsChoice(std::string_view names) const {
    return static_cast<Enum>(ChoiceIndex(names));
  }

  template <class Enum>
  bool Choice(std::string_view key, Enum& value, std::string_view names) const {
    if (Has(key)) value = (*this)[key].AsChoice<Enum>(names);
    return Has(key);
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Into(int& value) const;
  void Into(float& value) const;
  void Into(bool& value) const;
  void Into(std::string& value) const;
  void Into(Vec2& value) const;

  template <class T>
  void Into(std::vector<T>& values) const {
    values.clear();
    for (const Record& item : Items()) values.push_back(item.As<T>());
  }

  template <class T>
  void Into(T& value) const {
    if constexpr (requires { value.Read(*this); }) {
      value.Read(*this);
    } else {
      const auto text = As<std::string>();
      try {
        Parse(text, value);
      } catch (const ContentError& error) {
        Fail(error.what());
      }
    }
  }

  int ChoiceIndex(std::string_view names) const;

  const nlohmann::json* json;
  std::string where;
};

}  // namespace ember
