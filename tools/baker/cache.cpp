/*
 * Keeps each result in a folder named after its step and a hash of its inputs. A new result is
 * made in a draft folder and renamed into place when complete, and a folder's write time records
 * its last use for pruning.
 */
#include "baker/cache.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace ember::baker {
namespace {

constexpr std::chrono::days kKeptFor{14};

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // Without the cast, a byte above 127 could be negative and flip all the higher bits of the hash
  // too.
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

fs::path NewFolderIn(const fs::path& parent) {
  fs::create_directories(parent);
  std::string name = parent / ("unfinished-" + std::string(6, 'X'));
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), parent.string());
  return name;
}

}  // namespace

fs::path Cache::UserFolder() {
  if (const char* base = std::getenv("XDG_CACHE_HOME"); base && *base) return fs::absolute(base) / "emberfist";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::absolute(home) / ".cache/emberfist";
  throw BakeError("there is no place for the cache: set XDG_CACHE_HOME or HOME");
}

fs::path Cache::Get(std::string_view step, std::string_view inputs,
                    const std::function<void(const fs::path&)>& make) const {
  fs::path entry = root / fmt::format("{}-{:016x}", step, Fnv1a(inputs));
  std::error_code missing;
  // One call does two jobs: it marks the entry as used, and its failure tells that there is none.
  fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
  if (!missing) return entry;

  // The draft lies beside the entries so that the rename stays within one file system.
  const fs::path draft = NewFolderIn(root);
  try {
    make(draft);
    fs::rename(draft, entry);
  } catch (...) {
    fs::remove_all(draft);
    // A folder cannot be renamed onto one that has files in it. If another baker finished first,
    // its entry holds the same result and the error is dropped.
    const bool anotherBakerWasFirst = fs::exists(entry);
    if (!anotherBakerWasFirst) throw;
  }
  return entry;
}

void Cache::Prune() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
  std::error_code gone;  // Another baker may be pruning too.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, gone)) {
    // A failed reading gives the earliest time there is, which would pass for old, hence the
    // second test. Drafts left by a broken run go this way too.
    if (entry.last_write_time(gone) < oldest && !gone) fs::remove_all(entry.path(), gone);
  }
}

}  // namespace ember::baker
