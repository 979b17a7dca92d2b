// The JSON documents of one content folder, each parsed and merged with what it extends on first use.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/record.h"

namespace ember {

class DocumentShelf {
 public:
  explicit DocumentShelf(std::string folder) : folder(std::move(folder)) {}

  Record Get(std::string_view path);
  bool Has(std::string_view path) { return Find(path) != nullptr; }
  std::vector<std::string> Paths();

 private:
  struct Document {
    enum class State { Parsed, Merging, Ready };

    nlohmann::json json;
    std::string where;
    State state = State::Parsed;
  };

  Document* Find(std::string_view path);
  void ReadFile(const std::string& file);
  void Extend(nlohmann::json& value, const std::string& where);

  std::string folder;
  std::set<std::string> readFiles;
  std::map<std::string, Document, std::less<>> documents;
};

}  // namespace ember
