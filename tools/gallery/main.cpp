#include <cstdio>

#include <fmt/core.h>

#include "gallery/gallery.h"
#include "gallery/sheets.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

constexpr const char* kUsage =
    "usage: ./dev gallery DIR [FILTER] [--size WxH] [--language CODE] [--seed N]\n"
    "Pictures the entries whose name contains FILTER, at 4:3, 16:9 and 19.5:9 unless a size is given.\n";

int TakePictures(platform::CommandLine& line) {
  std::vector<platform::ScreenSize> sizes = {{960, 720}, {1280, 720}, {1560, 720}};
  if (const auto size = line.Size()) sizes = {*size};
  const std::string language = line.Value("--language").value_or("en");
  const auto seed = line.Number<std::uint64_t>("--seed", 1);
  const auto& words = line.Words(1, 2);
  const std::string filter = words.size() > 1 ? words[1] : "";

  std::size_t total = 0, failures = 0;
  for (const platform::ScreenSize size : sizes) {
    const std::filesystem::path folder = fmt::format("{}/{}x{}", words[0], size.width, size.height);
    std::vector<std::filesystem::path> pictures;
    for (const auto& [name, entry] : Gallery::Entries()) {
      if (name.find(filter) == std::string::npos) continue;
      Gallery game(folder / name);
      game.host.screen = size;
      game.host.language = language;
      game.host.options.seed = seed;
      try {
        entry(game);
        game.ExpectNoErrors();
      } catch (const std::exception& error) {
        fmt::print(stderr, "{} at {}x{}: {}\n", name, size.width, size.height, error.what());
        ++failures;
      }
      pictures.insert(pictures.end(), game.taken.begin(), game.taken.end());
    }
    WriteSheets(pictures, folder);
    total += pictures.size();
  }
  fmt::print("pictures: {}\ngallery_failures: {}\n", total, failures);
  return total > 0 && failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::TakePictures);
}
