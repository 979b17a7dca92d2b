/*
 * Runs seeds side by side by forking a child for each, which leaves its outcome in a file and
 * ends. The parent keeps the running children by process id, waits for whichever ends first, and
 * turns its exit status and file into an Outcome. With one job all this is skipped and the seeds
 * are played in turn.
 */
#include "monkey/seed_processes.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "monkey/monkey.h"

namespace ember::monkey {
namespace {

class SeedProcess final {
 public:
  // Forks: the parent returns with the child's id, while the child plays the seed, writes the file
  // and exits here. The file's path is set before the fork, so both sides know it.
  SeedProcess(std::uint32_t seed, int events, const std::filesystem::path& folder)
      : seed(seed), events(events), file(folder / fmt::format("seed-{}", seed)) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a process for a seed");
    if (pid > 0) return;
    const bool written = WriteOutcome(file, PlaySeed(seed, events));
    std::fflush(stdout);
    // Skips the exit handlers and destructors inherited from the parent; it does not flush stdio
    // either, hence the flush before it.
    _exit(written ? 0 : 1);
  }

  pid_t Pid() const { return pid; }

  // After the process has ended with `status`.
  Outcome Ended(int status) const {
    std::optional<Outcome> told = ReadOutcome(file);
    Outcome outcome = told.value_or(Outcome{});
    // A whole file is not enough: a child that wrote it and then died by a signal or a nonzero
    // status still fails. Marks that could be read are kept, but a failure told in the file is
    // replaced.
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      const std::string how = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                                  : fmt::format("exit status {}", WEXITSTATUS(status));
      outcome.failure = fmt::format(
          "seed {} stopped with {}, before it could tell what it saw (a sanitizer's report or "
          "the reason is above)\n{}",
          seed, how, Repeat(seed, events - 1));
    }
    return outcome;
  }

 private:
  std::uint32_t seed;
  int events;
  std::filesystem::path file;
  pid_t pid = -1;
};

}  // namespace

std::vector<Outcome> PlaySeeds(std::uint32_t first, int seeds, int events, int jobs) {
  std::vector<Outcome> outcomes;
  const auto told = [&](Outcome outcome) {
    if (outcome.failure) fmt::print("{}\n", *outcome.failure);
    std::fflush(stdout);
    outcomes.push_back(std::move(outcome));
  };
  const std::uint32_t end = first + static_cast<std::uint32_t>(seeds);
  if (jobs == 1) {
    for (std::uint32_t seed = first; seed < end; ++seed) told(PlaySeed(seed, events));
    return outcomes;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("ember-monkey-{}", getpid());
  std::filesystem::create_directories(folder);
  fmt::print("outcomes of the seeds, until the end: {}\n", folder.string());
  std::map<pid_t, SeedProcess> running;
  // Fills the free slots first, then waits for one child at a time. With 3 seeds and 2 jobs, two
  // start, the third starts when one of them ends, and the loop goes on until none is running.
  // `jobs` must be at least 1: with 0 nothing starts, and the wait fails at once.
  for (std::uint32_t next = first; next < end || !running.empty();) {
    if (next < end && std::ssize(running) < jobs) {
      SeedProcess process(next++, events, folder);
      // Stores a copy; the local one can go, as destroying a SeedProcess does not touch the child.
      running.emplace(process.Pid(), process);
      continue;
    }
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) throw std::runtime_error("lost the processes of the seeds");
    const auto process = running.find(ended);
    // wait() reports a child of this process whoever started it, so one that is not a seed's is
    // passed over.
    if (process == running.end()) continue;
    told(process->second.Ended(status));
    running.erase(process);
  }
  // Reached only when all seeds have been told; after a throw above, the folder and its outcomes
  // stay.
  std::filesystem::remove_all(folder);
  return outcomes;
}

}  // namespace ember::monkey
