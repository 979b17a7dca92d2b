// Loads content by path, on first use, and keeps it for the run. What is missing or malformed throws a ContentError.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run.h"
#include "engine/resources/record.h"

namespace ember {

struct AtlasPage;
struct Sprite;
class Template;

class Resources {
 public:
  // The two folders of JSON documents. A file is one document, or, as {"define": {"A": {...}, "B": {...}}}, several
  // that lie beside it. Any object may start from another document of its folder with "extends": "path"; objects merge
  // member by member, everything else replaces.
  enum class Folder { Tables, Skeletons };

  Resources();
  ~Resources();
  static Resources& I() { return RunState<Resources>(); }

  Record Document(Folder folder, std::string_view path);
  std::vector<std::string> DocumentPaths(Folder folder);
  Record Table(std::string_view path) { return Document(Folder::Tables, path); }

  const Template& GetTemplate(std::string_view path);
  bool HasTemplate(std::string_view path);
  // Leaves out templates that only make sense inside another: those of the kit and those with a required parameter.
  std::vector<std::string> TemplatePaths();
  std::optional<Color> PaletteColor(std::string_view name);

  const Sprite& GetSprite(std::string_view name);
  const Sprite* FindSprite(std::string_view name);
  const AtlasPage* FindPage(std::string_view name);
  // Asked for the names that no atlas holds.
  using SpriteSource = std::function<std::optional<Sprite>(std::string_view name)>;
  void AddSpriteSource(SpriteSource source);

  std::string ReadFile(std::string_view path);

 private:
  struct Shelves;
  std::unique_ptr<Shelves> shelves;
};

}  // namespace ember
