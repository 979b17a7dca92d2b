// The baked content, with files laid over it that exist only in memory.
#pragma once

#include "platform/native/folder_content.h"

namespace ember::platform {

class OverlayContent final : public ContentFiles {
 public:
  // Without bytes, it hides the baked file.
  void Put(const std::string& path, std::optional<std::string> bytes) { overlay[path] = std::move(bytes); }

  std::optional<std::string> Read(std::string_view path) override;
  std::vector<std::string> List(std::string_view folder) override;

 private:
  FolderContent baked{BakedContentFolder()};
  std::map<std::string, std::optional<std::string>, std::less<>> overlay;
};

}  // namespace ember::platform
