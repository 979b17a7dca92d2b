// Baked content that lies in a folder.
#pragma once

#include <filesystem>
#include <utility>

#include "platform/host.h"

namespace ember::platform {

// Where the build puts the content: beside the running program.
std::filesystem::path BakedContentFolder();

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

class FolderContent final : public ContentFiles {
 public:
  explicit FolderContent(std::filesystem::path root) : root(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) override { return ReadWholeFile(root / path); }
  std::vector<std::string> List(std::string_view folder) override;

 private:
  std::filesystem::path root;
};

}  // namespace ember::platform
