/*
 * Kills the game's processes at random moments and then examines the data folder they leave
 * behind. KillOnce picks between a player process, which reports its commits over a pipe so that
 * the store can be matched by digest, and the desktop program, for which only the wallet is
 * compared. Both kinds open the folder before and after the kill, and use the same folder from
 * kill to kill. A failure goes through Lose, which sets a copy aside and clears the folder; the
 * count it raises also makes the destructor keep the work folder.
 */
#include "crash/checks.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "crash/player.h"
#include "crash/process.h"
#include "platform/native/data_folder.h"
#include "platform/native/sqlite_storage.h"

namespace ember::crash {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

using Clock = std::chrono::steady_clock;
}  // namespace

Run::Run(std::uint64_t seed) : seed(seed), random(seed) {
  std::string pattern = (fs::temp_directory_path() / "ember-crash-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so pattern has to be a mutable string. It
  // gives access to the owner alone, which the permissions below widen to reading and entering for
  // everyone.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder to work in");
  work = pattern;
  fs::permissions(work, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec | fs::perms::group_read |
                            fs::perms::others_read);
  folder = work / "data";
  // The game is looked for beside the running executable, so the current directory does not
  // matter.
  game = fs::read_symlink("/proc/self/exe").parent_path() / "emberfist";
  if (!fs::exists(game)) throw std::runtime_error(fmt::format("the game is not built: {} is missing", game.string()));
}

Run::~Run() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code error;
  if (lost == 0) {
    fs::remove_all(work, error);
  } else {
    fmt::print("the folders are kept in {}\n", work.string());
  }
}

// Reads the folder's state, and turns any std::exception into a problem, so callers need only test
// that field. The digest is taken before the records are checked. A store without SAVE_GAME_DATA
// is no problem: it returns the digest and leaves the wallet as it was initialised.
Run::Opened Run::Open(const fs::path& folder) {
  Opened opened;
  try {
    const platform::DataFolder data(folder);
    platform::SqliteStorage store(data.StoreFile());
    if (store.DamageNotice()) {
      opened.problem = *store.DamageNotice();
      return opened;
    }
    const std::map<std::string, std::string> values = store.Load();
    opened.digest = Digest(values);
    // Every record is JSON, so a text that starts as one and does not parse was cut short.
    for (const auto& [key, value] : values) {
      // The JSON follows a leading s, which substr(1) skips: s{"a":1} is accepted, s{"a": is
      // reported.
      const bool record = value.starts_with("s{") || value.starts_with("s[");
      if (record && !nlohmann::json::accept(std::string_view(value).substr(1))) {
        opened.problem = fmt::format("the stored {} is not whole: {}", key, value.substr(0, 80));
        return opened;
      }
    }
    const auto saved = values.find("SAVE_GAME_DATA");
    if (saved == values.end()) return opened;
    // Parsing without exceptions gives a discarded value for bad text, which is_object then
    // refuses. An empty text makes substr throw instead, and the handler below reports it.
    const auto record = nlohmann::json::parse(std::string_view(saved->second).substr(1), nullptr, false);
    if (!saved->second.starts_with("s{") || !record.is_object()) {
      opened.problem = fmt::format("the stored SAVE_GAME_DATA is no record: {}", saved->second.substr(0, 80));
      return opened;
    }
    opened.diamonds = record.value("diamond", std::int64_t{0});
    opened.coins = record.value("zeni", std::int64_t{0});
    if (opened.diamonds < 0 || opened.coins < 0)
      opened.problem = fmt::format("the wallet is negative: {} gems, {} coins", opened.diamonds, opened.coins);
  } catch (const std::exception& error) {
    opened.problem = error.what();
  }
  return opened;
}

// Kills 0, 4, 8 and so on go to the desktop program, the other three in four to the player.
void Run::KillOnce(int kill) {
  if (kill % 4 == 0) {
    KillDesktop(kill);
  } else {
    KillPlayer(kill);
  }
}

void Run::KillPlayer(int kill) {
  const Opened before = Open(folder);
  if (before.problem) return Lose(fmt::format("before kill {}", kill), *before.problem);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // Derived from the seed and the number of the kill, so the same pair gives the same whims: seed
  // 7 and kill 3 give 700024.
  const std::uint64_t whims = seed * 100'003 + static_cast<std::uint64_t>(kill);
  const pid_t player = Start(work / "player.log", [&] {
    close(ends[0]);
    Play(folder, whims, ends[1]);
  });
  // The pipe only reports its end once no write end is open, so this process must not hold on to
  // its own.
  close(ends[1]);

  // What the store may hold after the kill: what the last commit left, or what the one under way leaves.
  std::uint64_t done = before.digest;
  std::optional<std::uint64_t> next;
  std::string heard;
  long begun = 0;
  // Waits up to wait milliseconds for one read, and returns false when nothing came or the pipe
  // has ended. A line cut off by the read stays in heard until the rest arrives.
  const auto listen = [&](int wait) {
    pollfd ready{ends[0], POLLIN, 0};
    if (poll(&ready, 1, wait) <= 0) return false;
    char bytes[4096];
    const ssize_t size = read(ends[0], bytes, sizeof bytes);
    if (size <= 0) return false;
    heard.append(bytes, static_cast<std::size_t>(size));
    for (std::size_t end; (end = heard.find('\n')) != std::string::npos; heard.erase(0, end + 1)) {
      // Skips a tag of four letters and a space, then reads hexadecimal up to the line's end:
      // "next 1f" gives 31.
      const std::uint64_t digest = std::strtoull(heard.c_str() + 5, nullptr, 16);
      if (heard.starts_with("next")) {
        next = digest;
        ++begun;
      } else {
        done = digest;
        // The announced commit is now the finished one, so only its digest may be found until
        // another begins.
        next.reset();
        ++commits;
      }
    }
    return true;
  };

  // Half the kills come at a random moment, and half as soon as a commit after it begins.
  const bool inCommit = Between(0, 1) < 0.5;
  const auto moment = Clock::now() + Seconds(Between(0.2, 4));
  const auto latest = moment + Seconds(2);
  const auto until = [&](auto end) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
  };
  while (Clock::now() < moment) listen(until(moment));
  if (inCommit) {
    // Counts only commits that begin from here on. If none does within two seconds, the kill
    // happens anyway.
    const long seen = begun;
    while (begun == seen && Clock::now() < latest) listen(until(latest));
  }
  // Asked before the kill, as afterwards an exit of its own could not be told from the one caused
  // here.
  const std::optional<int> ended = WaitFor(player, 0);
  if (!ended) KillNow(player);
  // Lines sent just before the kill may still sit in the pipe. Left unread, done would be out of
  // date and a good store would count as lost.
  while (listen(0)) {
  }
  close(ends[0]);
  if (ended) {
    return Lose(fmt::format("kill {}", kill),
                fmt::format("the player stopped by itself (status {}):\n{}", *ended, Said(work / "player.log")));
  }

  const Opened after = Open(folder);
  if (after.problem) return Lose(fmt::format("kill {}", kill), *after.problem);
  // A kill can fall after the store commits but before the player says so, hence two accepted
  // digests. An empty next equals no digest, so then only done will do.
  if (after.digest != done && after.digest != next) {
    Lose(fmt::format("kill {}", kill), "the store holds what no frame committed");
  }
}

void Run::KillDesktop(int kill) {
  ++desktopKills;
  const Opened before = Open(folder);
  if (before.problem) return Lose(fmt::format("before kill {}", kill), *before.problem);
  const fs::path log = work / "desktop.log";
  const pid_t desktop = StartDesktop(folder, log, [] {});
  // The wait doubles as the random delay before the kill: running out of time is the expected
  // result, and a status means the program ended early.
  if (const auto ended = WaitFor(desktop, Between(0.05, 3))) {
    return Lose(fmt::format("kill {}", kill),
                fmt::format("the desktop program ended by itself (status {}):\n{}", *ended, Said(log)));
  }
  KillNow(desktop);

  // Nobody touched it, so it spent nothing; it may have credited what was owed.
  const Opened after = Open(folder);
  if (after.problem) return Lose(fmt::format("kill {}", kill), *after.problem);
  // Only a fall counts: going from 100 gems to 120 passes, to 99 does not.
  if (after.diamonds < before.diamonds || after.coins < before.coins) {
    Lose(fmt::format("kill {}", kill), fmt::format("the wallet went from {} gems and {} coins to {} and {}",
                                                   before.diamonds, before.coins, after.diamonds, after.coins));
  }
}

std::string Run::Wallet() const {
  const Opened now = Open(folder);
  return now.problem ? *now.problem : fmt::format("{} gems, {} coins", now.diamonds, now.coins);
}

void Run::Miss(std::string_view when, std::string_view why) {
  ++lost;
  fmt::print("{}: {}\n", when, why);
}

void Run::Lose(std::string_view when, std::string_view why) {
  // Miss raises lost first, so the first copy is named lost-1 and each later one gets a name of
  // its own.
  Miss(when, why);
  std::error_code error;
  const fs::path kept = work / fmt::format("lost-{}", lost);
  fs::copy(folder, kept, fs::copy_options::recursive, error);
  fmt::print("  the folder as it was is kept in {}\n", kept.string());
  // The next kill starts from a new folder, so that one fault counts once.
  fs::remove_all(folder, error);
}

}  // namespace ember::crash
