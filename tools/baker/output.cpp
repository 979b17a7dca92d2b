#include "baker/output.h"

#include <fstream>

namespace ember::baker {
namespace {

constexpr std::string_view kListing = ".baked";

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
  if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

}  // namespace

void Output::Write(const std::string& name, std::string_view bytes) {
  const std::lock_guard lock(mutex);
  if (!written.insert(name).second) throw BakeError("two sources both make {}", name);
  const bool isNew = !fs::exists(root / name);
  WriteIfChanged(root / name, bytes);
  // Listed at once, so that it is still known as ours if this bake fails later on.
  if (isNew) std::ofstream(root / kListing, std::ios::app) << name << '\n';
}

void Output::RemoveStale() {
  std::ifstream earlier(root / kListing);
  for (std::string name; std::getline(earlier, name);) {
    if (!name.empty() && !written.contains(name)) fs::remove(root / name);
  }
  std::string listing;
  for (const std::string& name : written) listing += name + '\n';
  WriteIfChanged(root / kListing, listing);
}

}  // namespace ember::baker
