// Child processes of the crash test.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace ember::crash {

// Forks a process whose output goes to `log`, and runs `body` in it, which does not return.
pid_t Start(const std::filesystem::path& log, const std::function<void()>& body);
// The process's wait status once it has ended, or none if it is still running after `seconds`.
std::optional<int> WaitFor(pid_t pid, double seconds);
void KillNow(pid_t pid);  // With SIGKILL.
std::string Said(const std::filesystem::path& log);

}  // namespace ember::crash
