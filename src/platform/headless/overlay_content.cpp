/*
 * Answers from an in-memory map first and from the baked folder second; an entry without bytes
 * makes a baked file look absent.
 */
#include "platform/headless/overlay_content.h"

#include <algorithm>

namespace ember::platform {

std::optional<std::string> OverlayContent::Read(std::string_view path) {
  const auto found = overlay.find(path);
  return found == overlay.end() ? baked.Read(path) : found->second;
}

std::vector<std::string> OverlayContent::List(std::string_view folder) {
  std::vector<std::string> paths = baked.List(folder);
  for (const auto& [path, bytes] : overlay) {
    // Erased even when it is added again below, so that a path in both places is listed once.
    std::erase(paths, path);
    if (bytes && path.starts_with(folder)) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace ember::platform
