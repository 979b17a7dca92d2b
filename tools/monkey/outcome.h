// What one seed came to, and the file in which a seed played in a process of its own tells it: the failure or nothing,
// a line "--", and then one mark a line. A file that lacks that line is not whole: its process stopped while writing
// it or before.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ember::monkey {

struct Outcome {
  std::optional<std::string> failure;  // Told with the command that repeats it.
  std::set<std::string> marks;         // What it saw: see monkey/screens.h.
};

// Returns whether the whole file was written.
bool WriteOutcome(const std::filesystem::path& file, const Outcome& outcome);

// None when the file is not whole.
std::optional<Outcome> ReadOutcome(const std::filesystem::path& file);

// The whole files of a folder of outcomes, as a run that was stopped left it. Throws when there is no such folder.
std::vector<Outcome> ReadOutcomes(const std::filesystem::path& folder);

}  // namespace ember::monkey
