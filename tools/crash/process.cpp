/*
 * Forks child processes, waits for them with a time limit and reads back their output. A pid from
 * Start must be reaped once, either by a WaitFor that returns a status or by KillNow, and not used
 * after that.
 */
#include "crash/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/native/folder_content.h"

namespace ember::crash {

pid_t Start(const std::filesystem::path& log, const std::function<void()>& body) {
  // Text still buffered at the fork would be copied into the child and could come out twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error(fmt::format("cannot start a process: {}", std::strerror(errno)));
  if (pid > 0) return pid;
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (output >= 0) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
  }
  body();
  // Reached if `body` returns, as after a failed exec; _exit keeps the child from running the
  // parent's exit handlers.
  _exit(127);
}

// Gives the raw wait status, so exit code 1 reads as 256. With 0 seconds it looks exactly once.
std::optional<int> WaitFor(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void KillNow(pid_t pid) {
  kill(pid, SIGKILL);
  // Blocks until the child is gone, so its open files and locks are released on return.
  waitpid(pid, nullptr, 0);
}

std::string Said(const std::filesystem::path& log) { return platform::ReadWholeFile(log).value_or(""); }

}  // namespace ember::crash
