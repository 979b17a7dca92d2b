/*
 * Finds, creates and locks the folder of the player's data, and reads and replaces small files in
 * it. The constructor opens the folder itself and takes a flock on that descriptor, which lasts
 * until the destructor closes it. Write fills a draft and renames it over the target, so that a
 * half-written file does not appear under the real name.
 */
#include "platform/native/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/native/folder_content.h"

namespace ember::platform {

namespace fs = std::filesystem;

fs::path DataFolder::Default() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  // A relative path here is passed over in favour of HOME.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "emberfist";
  if (home && *home) return fs::path(home) / ".local/share/emberfist";
  throw std::runtime_error("There is no home folder to keep your progress in. Name a folder with --data-dir.");
}

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
  std::error_code error;
  fs::create_directories(path, error);
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and, with it,
  // the lock.
  if (!error && access(path.c_str(), W_OK) == 0) lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) {
    throw std::runtime_error(fmt::format("Your progress cannot be kept in {}: {}.", path.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  // Only a lock held elsewhere stops the start; other errors, as from a file system without flock,
  // let it go on.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error(fmt::format("Emberfist is already running with the progress in {}.", path.string()));
  }
}

DataFolder::~DataFolder() { close(lock); }

std::optional<std::string> DataFolder::Read(std::string_view name) const { return ReadWholeFile(path / name); }

bool DataFolder::Write(std::string_view name, std::string_view bytes) const {
  const fs::path draft = path / fmt::format("{}.new", name);
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, path / name, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace ember::platform
