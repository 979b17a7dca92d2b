// A player who earns and spends without end in a process of its own, to be killed at any moment. Before each commit of
// the store it reports the digest of what the store is about to hold, and once the commit is over it reports it again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace ember::crash {

std::uint64_t Digest(const std::map<std::string, std::string>& values);

// Runs until it is killed. The lines it writes to `report` are "next DIGEST" and "done DIGEST".
[[noreturn]] void Play(const std::filesystem::path& folder, std::uint64_t seed, int report);

}  // namespace ember::crash
