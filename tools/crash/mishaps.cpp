// What the desktop program meets at the start: each must be told to the player, and lose nothing.
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "crash/checks.h"
#include "crash/process.h"
#include "platform/native/folder_content.h"

namespace ember::crash {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr rlim_t kDiskRoom = 2048;  // Bytes: less than one page of the store.

bool MountReadOnly(const fs::path& folder) {
  const char* path = folder.c_str();
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace

void Run::Mishaps() {
  const Opened before = Open(folder);
  if (before.problem) return Miss("before the mishaps", *before.problem);
  const struct {
    std::string_view name;
    bool (Run::*check)(const fs::path&, const Opened&);
    std::string_view log;  // Where the game's words are.
  } mishaps[] = {
      {"second instance", &Run::SecondInstance, "second.log"},
      {"read-only folder", &Run::ReadOnly, "read-only.log"},
      {"full disk", &Run::FullDisk, "full-disk.log"},
      {"cut store", &Run::CutStore, "cut.log"},
  };
  for (const auto& mishap : mishaps) {
    const fs::path copy = work / fmt::format("{}", mishap.name);
    fs::copy(folder, copy, fs::copy_options::recursive);
    const bool kept = (this->*mishap.check)(copy, before);
    if (kept) fs::remove_all(copy);
    if (!kept) {
      fmt::print("{}: FAILED\n", mishap.name);
      continue;
    }
    const std::string said = Said(work / mishap.log);
    fmt::print("{}: nothing lost; told \"{}\"\n", mishap.name, said.substr(0, said.find('\n')));
  }
}

pid_t Run::StartDesktop(const fs::path& data, const fs::path& log, const std::function<void()>& prepare) {
  return Start(log, [&] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    prepare();
    execl(game.c_str(), "emberfist", "--data-dir", data.c_str(), "--size", "640x360", nullptr);
  });
}

// The second copy stops at once and says why; the first plays on.
bool Run::SecondInstance(const fs::path& data, const Opened& before) {
  const pid_t first = StartDesktop(data, work / "first.log", [] {});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const pid_t second = StartDesktop(data, work / "second.log", [] {});
  const std::optional<int> ended = WaitFor(second, 20);
  if (!ended) KillNow(second);
  const bool firstRuns = !WaitFor(first, 0);
  if (firstRuns) KillNow(first);
  const std::string said = Said(work / "second.log");
  if (!firstRuns) return Miss("second instance", "the first instance stopped:\n" + Said(work / "first.log")), false;
  if (!ended || *ended == 0 || said.find("already running") == std::string::npos)
    return Miss("second instance", "the second instance did not stop with a message:\n" + said), false;
  return Unchanged("second instance", data, before, false);
}

bool Run::ReadOnly(const fs::path& data, const Opened& before) {
  const auto writable = fs::status(data).permissions();
  fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const pid_t desktop = StartDesktop(data, work / "read-only.log", [&] {
    // The superuser may write anywhere, so the folder is mounted read-only for this process alone, or the game runs as
    // nobody where mounts are not to be had.
    if (geteuid() != 0 || MountReadOnly(data)) return;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  });
  const std::optional<int> ended = WaitFor(desktop, 20);
  if (!ended) KillNow(desktop);
  fs::permissions(data, writable);
  const std::string said = Said(work / "read-only.log");
  if (!ended || *ended == 0 || said.find("cannot be kept") == std::string::npos)
    return Miss("read-only folder", "the game did not stop with a message:\n" + said), false;
  return Unchanged("read-only folder", data, before, true);
}

// Writes fail from the first byte past the limit on: the game tells it and plays on. Once there is room again, it
// saves what it could not, and the store has kept what it had meanwhile.
bool Run::FullDisk(const fs::path& data, const Opened& before) {
  const pid_t desktop = StartDesktop(data, work / "full-disk.log", [] {
    const rlimit room{kDiskRoom, RLIM_INFINITY};  // The soft limit, which may be raised again.
    setrlimit(RLIMIT_FSIZE, &room);
  });
  const std::optional<int> ended = WaitFor(desktop, 5);
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  const bool freed = !ended && prlimit(desktop, RLIMIT_FSIZE, &unlimited, nullptr) == 0;
  const std::optional<int> endedLater = ended ? ended : WaitFor(desktop, 2);
  if (!endedLater) KillNow(desktop);
  const std::string said = Said(work / "full-disk.log");
  if (endedLater) return Miss("full disk", fmt::format("the game stopped (status {}):\n{}", *endedLater, said)), false;
  if (said.find("cannot be saved") == std::string::npos)
    return Miss("full disk", "the game did not say that it cannot save:\n" + said), false;
  if (!freed) return Miss("full disk", "the disk could not be given room again"), false;
  const Opened after = Open(data);
  if (after.problem) return Miss("full disk", *after.problem), false;
  if (after.digest == before.digest) return Miss("full disk", "what the game could not save was lost"), false;
  return Unchanged("full disk", data, before, false);
}

// The damaged store is set aside as it was, the player is told, and the game starts anew.
bool Run::CutStore(const fs::path& data, const Opened&) {
  const fs::path store = data / "preferences.db";
  fs::remove(store.string() + "-wal");
  const auto size = fs::file_size(store);
  fs::resize_file(store, size * 2 / 3 + 100);
  const std::string cut = platform::ReadWholeFile(store).value_or("");
  const pid_t desktop = StartDesktop(data, work / "cut.log", [] {});
  const std::optional<int> ended = WaitFor(desktop, 3);
  if (!ended) KillNow(desktop);
  const std::string said = Said(work / "cut.log");
  if (ended) return Miss("cut store", fmt::format("the game stopped (status {}):\n{}", *ended, said)), false;
  if (said.find("damaged") == std::string::npos)
    return Miss("cut store", "the game did not say that the store is damaged:\n" + said), false;
  if (platform::ReadWholeFile(store.string() + ".damaged-1") != cut)
    return Miss("cut store", "the damaged store was not kept as it was"), false;
  const Opened after = Open(data);
  if (after.problem) return Miss("cut store", *after.problem), false;
  return true;
}

bool Run::Unchanged(std::string_view mishap, const fs::path& data, const Opened& before, bool exactly) {
  const Opened after = Open(data);
  if (after.problem) return Miss(mishap, *after.problem), false;
  if (exactly ? after.digest != before.digest : after.diamonds < before.diamonds || after.coins < before.coins)
    return Miss(mishap, "the store lost what it held"), false;
  return true;
}

}  // namespace ember::crash
