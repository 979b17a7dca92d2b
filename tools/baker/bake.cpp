/*
 * Runs the bake's four steps side by side, all writing to one output and using one cache. Texts
 * are copied as they are and also gathered into one string, from which the fonts are baked; that
 * pair shares a step because the second needs the first's result.
 */
#include "baker/bake.h"

#include <utf8cpp/utf8.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "baker/atlas.h"
#include "baker/audio.h"
#include "baker/fonts.h"
#include "baker/output.h"
#include "baker/process.h"

namespace ember::baker {
namespace {

// Copies everything that is neither art nor audio, and returns all of its text.
std::string CopyTexts(const fs::path& source, Output& output) {
  std::string texts;
  for (const fs::path& file : FilesBelow(source)) {
    const fs::path name = file.lexically_relative(source);
    // Compares the first folder of the path, so a folder named art further down is still copied.
    if (*name.begin() == "art" || *name.begin() == "audio") continue;
    const std::string text = ReadFile(file);
    if (!utf8::is_valid(text.begin(), text.end())) throw BakeError("{}: not UTF-8 text", file.string());
    output.Write(name, text);
    texts += text;
  }
  return texts;
}

}  // namespace

void Bake(const fs::path& source, const fs::path& destination, const Cache& cache) {
  if (!fs::is_directory(source)) throw BakeError("{} is not a folder", source.string());
  Output output(destination);
  const std::vector<std::function<void()>> steps{
      [&] { BakeFonts(CopyTexts(source, output), cache, output); },
      [&] { BakeAtlases(source, cache, output); },
      [&] { BakeMusic(source, cache, output); },
      [&] { BakeSounds(source, cache, output); },
  };
  InParallel(steps.size(), [&](std::size_t i) { steps[i](); });
  // Waits for all the steps, since only then is it known which files this bake wrote.
  output.RemoveStale();
  cache.Prune();
}

}  // namespace ember::baker
