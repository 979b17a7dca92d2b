/*
 * Runs the gallery's entries in each wanted language and screen shape, and reports pictures,
 * failures and layout faults. TakePictures turns the command line into a list of runs, and RunAll
 * forks a child process for each. A child shares no memory with the parent, so it leaves its
 * totals in a results file in the run's folder, which the parent reads once the children have
 * ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/resources/parse.h"
#include "gallery/gallery.h"
#include "gallery/sheets.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

constexpr const char* kUsage =
    "usage: ./dev gallery DIR [FILTER] [--size WxH] [--languages LIST] [--no-pictures] [--jobs N] [--seed N]\n"
    "Runs the entries whose name contains FILTER at 4:3, 16:9 and 19.5:9 unless a size is given, in each language of\n"
    "LIST (en,vi,ja,pt,es unless given; --language CODE is one), and pictures them in DIR/LANGUAGE/WxH with contact\n"
    "sheets. Each picture's layout is checked, and each fault is a line: picture, shape, language, node and fault.\n"
    "--no-pictures only checks. N runs (5 unless given) go on at once, each a shape in a language.\n";

constexpr std::string_view kLanguages = "en,vi,ja,pt,es";
// Written by RunEntries and read by ReadResults, which must agree on its form: a first line with
// the counts of pictures and failures, then a line for each fault.
constexpr const char* kResults = "layout-faults.txt";

struct Run {
  std::string language;
  platform::ScreenSize size;

  std::string Shape() const { return fmt::format("{}x{}", size.width, size.height); }
};

struct Totals {
  std::size_t pictures = 0, failures = 0;
  std::vector<std::string> faults;
};

// Runs every entry for one shape and language, and leaves the totals and the fault lines in the run's folder.
void RunEntries(const Run& run, const std::filesystem::path& folder, std::string_view filter, bool pictures,
                std::uint64_t seed) {
  std::filesystem::create_directories(folder);
  std::vector<std::filesystem::path> taken;
  std::size_t failures = 0;
  std::vector<std::string> lines;
  // The map is sorted by name, so entries run in that order. An empty filter is found in every
  // name and leaves none out.
  for (const auto& [name, entry] : Gallery::Entries()) {
    if (name.find(filter) == std::string::npos) continue;
    Gallery game(folder / name, pictures);
    game.host.screen = run.size;
    game.host.language = run.language;
    game.host.options.seed = seed;
    // An exception ends only its own entry and counts as one failure, as does an error found by
    // ExpectNoErrors. The pictures and faults gathered before it are still kept below.
    try {
      entry(game);
      game.ExpectNoErrors();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{} at {} in {}: {}\n", name, run.Shape(), run.language, error.what());
      ++failures;
    }
    taken.insert(taken.end(), game.taken.begin(), game.taken.end());
    // A fault that stays on screen through an entry's pictures is told once, at the first.
    std::set<std::tuple<std::string, std::string>> told;
    for (const Gallery::Fault& fault : game.faults)
      if (told.emplace(fault.layout.path, fault.layout.fault).second)
        lines.push_back(fmt::format("{} {} {} {}: {}", fault.snap, run.Shape(), run.language, fault.layout.path,
                                    fault.layout.fault));
  }
  if (pictures) WriteSheets(taken, folder);
  std::ofstream results(folder / kResults);
  results << taken.size() << ' ' << failures << '\n';
  for (const std::string& line : lines) results << line << '\n';
}

Totals ReadResults(const std::filesystem::path& folder, const Run& run) {
  std::ifstream results(folder / kResults);
  Totals totals;
  // A child that ended before it wrote its file leaves nothing to read, and counts as one failure
  // without pictures.
  if (!(results >> totals.pictures >> totals.failures)) {
    fmt::print(stderr, "the run at {} in {} ended without its results\n", run.Shape(), run.language);
    return {0, 1, {}};
  }
  // The counts are read up to the newline, which is skipped here; otherwise the first fault would
  // be an empty line.
  results.ignore();
  for (std::string line; std::getline(results, line);) totals.faults.push_back(line);
  return totals;
}

// Each run is a process of its own, so that runs go on side by side.
void RunAll(const std::vector<Run>& runs, const std::filesystem::path& root, std::string_view filter, bool pictures,
            std::uint64_t seed, int jobs) {
  // Output still in the buffers would be copied into each child by fork and printed again there.
  std::fflush(nullptr);
  int running = 0;
  const auto waitForOne = [&] {
    int status = 0;
    // Takes whichever child ends first. Its status is not read, since a run that failed is known
    // by its missing results.
    if (wait(&status) > 0) --running;
  };
  for (const Run& run : runs) {
    // With 5 jobs and 15 runs, the sixth run starts only when one of the first five has ended.
    if (running >= jobs) waitForOne();
    const std::filesystem::path folder = root / run.language / run.Shape();
    // A file from an earlier use of the same folder would otherwise pass for the results of a
    // child that ended early.
    std::filesystem::remove(folder / kResults);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start another process");
    if (child == 0) {
      int status = 0;
      try {
        RunEntries(run, folder, filter, pictures, seed);
      } catch (const std::exception& error) {
        fmt::print(stderr, "the run at {} in {} failed: {}\n", run.Shape(), run.language, error.what());
        status = 1;
      }
      // The child must leave here, or it would go on with the loop and fork runs of its own. _exit
      // skips the exit handlers inherited from the parent and does not flush the buffers, so they
      // are flushed first.
      std::fflush(nullptr);
      _exit(status);
    }
    ++running;
  }
  while (running > 0) waitForOne();
}

int TakePictures(platform::CommandLine& line) {
  std::vector<platform::ScreenSize> sizes = {{960, 720}, {1280, 720}, {1560, 720}};
  if (const auto size = line.Size()) sizes = {*size};
  std::string languages = line.Value("--languages").value_or(std::string(kLanguages));
  // Given both options, --language wins over --languages.
  if (const auto language = line.Value("--language")) languages = *language;
  const bool pictures = !line.Flag("--no-pictures");
  const int jobs = std::max(1, line.Number<int>("--jobs", 5));
  const auto seed = line.Number<std::uint64_t>("--seed", 1);
  // The first word is the folder. The second is the filter, which stays empty when absent and so
  // lets every entry run.
  const auto& words = line.Words(1, 2);
  const std::filesystem::path root = words[0];
  const std::string filter = words.size() > 1 ? words[1] : "";

  std::vector<Run> runs;
  for (const std::string_view language : Split(languages, ',')) {
    // Checked while the list is built, so an unknown language throws before any process is
    // started.
    if (const auto known = Split(kLanguages, ','); std::find(known.begin(), known.end(), language) == known.end())
      throw std::invalid_argument(fmt::format("'{}' is none of the languages {}", language, kLanguages));
    for (const platform::ScreenSize size : sizes) runs.push_back({std::string(language), size});
  }
  RunAll(runs, root, filter, pictures, seed, jobs);

  Totals all;
  // Read in the order of the list, not in the order the children ended, so the report does not
  // depend on timing.
  for (const Run& run : runs) {
    Totals one = ReadResults(root / run.language / run.Shape(), run);
    all.pictures += one.pictures;
    all.failures += one.failures;
    all.faults.insert(all.faults.end(), one.faults.begin(), one.faults.end());
  }
  for (const std::string& fault : all.faults) fmt::print("{}\n", fault);
  fmt::print("pictures: {}\ngallery_failures: {}\nlayout_faults: {}\n", all.pictures, all.failures, all.faults.size());
  // A filter that matches no entry takes no pictures and so gives 1, unless pictures are turned
  // off.
  return (all.pictures > 0 || !pictures) && all.failures == 0 && all.faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::TakePictures);
}
