/*
 * Moves whole files to and from byte strings and lists folders, reporting stream failures as
 * BakeError so that callers need no checks of their own.
 */
#include "baker/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ember::baker {

std::string ReadFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError("cannot read {}", file.string());
  std::ostringstream bytes;
  // An empty file makes this insertion set failbit on `bytes`, which nothing tests, so the result
  // is simply an empty string.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes what is still buffered, so a late write error reaches the check below instead
  // of vanishing in the destructor.
  out.close();
  if (!out) throw BakeError("cannot write {}", file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // Directory iteration has no defined order, so sorting keeps the result the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace ember::baker
