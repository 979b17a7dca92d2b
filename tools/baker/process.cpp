/*
 * Starts outside programs without a shell and spreads numbered jobs over threads. Run gives its
 * child one pipe for both output streams, reads that pipe to its end and only then waits for the
 * child, so the text is at hand both as the result and for the error. InParallel makes its threads
 * anew for each call and joins them before it reports, so nothing that a job borrows from the
 * caller is used after the return.
 */
#include "baker/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "baker/files.h"

namespace ember::baker {
namespace {

// A read gives zero only once no process holds the write end of the pipe any more. A read that a
// signal interrupts is tried again, so the text is not cut short by it.
std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

}  // namespace

std::string Run(const Command& command) {
  std::vector<char*> arguments;
  // The pointers borrow the strings of `command`, which outlives the call. The cast is there
  // because the argument list of posix_spawnp is declared without const; the list must end in a
  // null pointer.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // Other threads may start programs at the same moment. Without O_CLOEXEC their children would
  // inherit this pipe's write end, and reading here would not end before they did. The copies that
  // dup2 makes for the child's own output do not carry the flag, so those stay open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held its own write end, ReadToEnd would wait for ever. Reading also has to
  // come before waitpid: a child that prints more than a pipe can hold stops until somebody reads.
  close(ends[1]);
  std::string output = ReadToEnd(ends[0]);
  close(ends[0]);
  if (spawnError != 0) {
    throw BakeError("cannot start {} ({}); is it installed?", command[0], std::generic_category().message(spawnError));
  }

  int status = 0;
  // The status is zero only for a normal exit with code 0, so a child killed by a signal counts as
  // failed too.
  if (waitpid(child, &status, 0) != child || status != 0) throw BakeError("{} failed: {}", command[0], output);
  return output;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::string> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to exactly one thread, and a thread that finishes early
    // simply takes the next. So each slot of `failures` has a single writer and needs no lock.
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& error) {
        // An exception that left a thread's function would end the whole program, so its message
        // is kept for the caller's thread to throw.
        failures[i] = error.what();
      }
    }
  };
  // hardware_concurrency may return 0 when it cannot tell, hence at least one thread; there are
  // never more threads than jobs.
  std::vector<std::thread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  std::string report;
  for (const std::string& failure : failures) {
    if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw BakeError("{}", report);
}

}  // namespace ember::baker
