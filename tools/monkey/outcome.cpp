/*
 * Stores a seed's outcome as lines of text and reads it back. A failure may span several lines, so
 * the separator, not a line count, tells where the marks begin.
 */
#include "monkey/outcome.h"

#include <fstream>
#include <string_view>
#include <utility>

namespace ember::monkey {
namespace {

constexpr std::string_view kEndOfFailure = "--";

}  // namespace

bool WriteOutcome(const std::filesystem::path& file, const Outcome& outcome) {
  std::ofstream out(file);
  out << outcome.failure.value_or("") << '\n' << kEndOfFailure << '\n';
  for (const std::string& mark : outcome.marks) out << mark << '\n';
  // Closing flushes what is still buffered, so the state returned below covers the last write too.
  out.close();
  return static_cast<bool>(out);
}

std::optional<Outcome> ReadOutcome(const std::filesystem::path& file) {
  Outcome outcome;
  std::ifstream in(file);
  std::string line, failure;
  bool told = false;
  while (std::getline(in, line) && !(told = line == kEndOfFailure)) failure += (failure.empty() ? "" : "\n") + line;
  if (!told) return std::nullopt;
  while (std::getline(in, line)) outcome.marks.insert(line);
  // No failure is stored as an empty line, which reads back as empty text and leaves the field
  // unset.
  if (!failure.empty()) outcome.failure = failure;
  return outcome;
}

std::vector<Outcome> ReadOutcomes(const std::filesystem::path& folder) {
  std::vector<Outcome> outcomes;
  // The order of a directory's entries is unspecified, so the outcomes need not come in the order
  // of their seeds.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (std::optional<Outcome> outcome = ReadOutcome(entry.path())) outcomes.push_back(std::move(*outcome));
  return outcomes;
}

}  // namespace ember::monkey
