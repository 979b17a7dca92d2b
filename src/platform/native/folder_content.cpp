/*
 * Reads whole files and lists folder trees, with failures to find or read a file reported as no
 * value.
 */
#include "platform/native/folder_content.h"

#include <algorithm>
#include <fstream>

namespace ember::platform {

namespace fs = std::filesystem;

// The link names the running binary, so the working directory does not matter.
fs::path BakedContentFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken yields nothing, while an empty file yields an
  // empty string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::vector<std::string> FolderContent::List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code absent;
  // A missing folder gives the end iterator, hence an empty list. Paths are made relative to the
  // root so that Read accepts them.
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace ember::platform
