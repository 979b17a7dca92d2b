// What a build is configured with: version number, links, service addresses and developer switches. The values are the
// members of the table "Settings"; a launch option of the same name overrides one. An unknown name or a value of the
// wrong type throws a ContentError.
#pragma once

#include <string>
#include <string_view>

namespace ember {

class Settings {
 public:
  static std::string Text(std::string_view name);
  static int Int(std::string_view name);
  static bool Flag(std::string_view name);

  // Throws for a launch option that overrides nothing, which is most likely misspelt.
  static void CheckOverrides();
};

}  // namespace ember
