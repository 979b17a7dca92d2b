/*
 * Plays the game in an endless loop of randomly picked deeds and announces every commit of its
 * store on a file descriptor. Play puts a ReportingStorage into the driver's host ahead of the
 * first launch, so it stays in place when the game quits and is launched again. Deeds may break
 * off anywhere with an exception; the loop then walks home or drops the engine, and goes on. The
 * digests in the reported lines come from Digest, which covers the whole content of the store and
 * not just the change.
 */
#include "crash/player.h"

#include <array>
#include <functional>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/base/random.h"
#include "platform/native/data_folder.h"
#include "platform/native/sqlite_storage.h"

namespace ember::crash {
namespace {

namespace fs = std::filesystem;
// Bounds the taps in GoHome, so that a reward popup that does not close cannot hold the player
// there for good.
constexpr int kMostCards = 12;
using Values = std::map<std::string, std::string>;

// A commit brings only the changes, so a copy of the full content is kept here to work out the
// digest of the result before it is written.
class ReportingStorage final : public platform::Storage {
 public:
  // Members are initialised in the order of their declaration, and `held` is read from `store`, so
  // `store` must stay declared ahead of it.
  ReportingStorage(const fs::path& file, int report) : store(file), report(report), held(store.Load()) {}

  Values Load() override { return held = store.Load(); }

  // The order matters: "next" goes out before the store is touched, "done" only after its commit
  // has returned. A kill between the two leaves a "next" without its "done", and the store may
  // then hold either the old content or the new.
  void Commit(std::span<const Change> changes) override {
    Values next = held;
    for (const Change& change : changes) {
      if (change.value) {
        next[change.key] = *change.value;
      } else {
        next.erase(change.key);
      }
    }
    const std::uint64_t digest = Digest(next);
    Say(fmt::format("next {:016x}\n", digest));
    store.Commit(changes);
    // Reached only if the commit did not throw; otherwise `held` still describes the content
    // before it, and no "done" is written.
    held = std::move(next);
    Say(fmt::format("done {:016x}\n", digest));
  }

 private:
  // One write of a short line to a pipe is never split.
  void Say(const std::string& line) const {
    // A failed or short write ends the process at once with status 3, as commits that go
    // unreported could not be compared with the store.
    if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }

  platform::SqliteStorage store;
  int report;
  Values held;
};

// An empty `collect` means that no reward is tapped afterwards. A control that cannot be reached
// makes Tap throw, which leaves the player at that point of the shop.
void Shop(Driver& game, std::string_view panel, const std::string& item, std::string_view collect) {
  game.Tap("OnShowGemPacks");
  game.Tap(panel);
  game.Tap(item);
  if (!collect.empty()) game.Tap(collect);
}

// What the player does next, each ending wherever it ends: the loop walks home after it.
const std::array<std::function<void(Driver&, Random&)>, 11> kDeeds = {
    [](Driver& game, Random&) { Shop(game, "GoToPanel(2)", "OnBuyCoin(1)", "OnClaim"); },
    [](Driver& game, Random&) { Shop(game, "GoToPanel(2)", "OnBuyCoin(0)", ""); },
    [](Driver& game, Random& whim) {
      Shop(game, "GoToPanel(1)", whim.Value() < 0.2f ? "OnFreeGemVideo" : fmt::format("GemPack({})", whim.Range(0, 5)),
           "");
    },
    [](Driver& game, Random&) { Shop(game, "GoToPanel(0)", "OnBuyPackGem", "OnCollect"); },
    [](Driver& game, Random&) { Shop(game, "GoToPanel(0)", "OnBuyPackRemoveAds", ""); },
    [](Driver& game, Random&) { Shop(game, "GoToPanel(3)", "OnGem", "btnNextCard"); },
    [](Driver& game, Random&) {
      game.Tap("OnShowStarterPack");
      game.Tap("OnBuy");
    },
    [](Driver& game, Random& whim) {
      constexpr std::array<std::string_view, 3> kSpins = {"FreeSpin", "AdsSpin", "SpinByGem"};
      game.Tap("OnCasino");
      game.Tap(kSpins.at(whim.Range(0, static_cast<int>(kSpins.size()))));
    },
    [](Driver& game, Random&) {
      game.Tap("OnTalent");
      game.Tap("OnUpgrade");
    },
    [](Driver& game, Random&) {
      game.Tap("OnStartGame");
      game.Tap("SelectMap(0)");
      game.Tap("OnSelectLevel(0)");
      game.Tap("OnNext");
      game.Until("PrepareFightView");
      ReferencePlayer(game).Fight();
    },
    [](Driver& game, Random& whim) {
      // Moves the clock by a minute up to two days (172,800 s). The host and its storage outlive
      // the engine, so the relaunched game reads what the last one stored.
      if (whim.Value() < 0.5f) game.Clock(whim.Range(60, 2 * 86'400));
      game.Quit();
      game.Launch();
    },
};

// The back key does not pass a reward on show, which may come up on the way: it is tapped through, as a player does.
void GoHome(Driver& game) {
  try {
    game.Home();
  } catch (const DriverError&) {
    // Stops as soon as the popup is gone. The second Home is not guarded, so its failure reaches
    // Play.
    for (int card = 0; card < kMostCards && game.IsShown("PopupShowReward"); ++card) game.Tap("OnNextCard");
    game.Home();
  }
}

}  // namespace

// FNV-1a with 64 bits. The map is sorted by key, so equal contents give equal digests whatever
// order they were written in; an empty map gives the starting value.
std::uint64_t Digest(const Values& values) {
  std::uint64_t hash = 14'695'981'039'346'656'037ULL;
  const auto mix = [&](std::string_view text) {
    // Without the cast, a char above 127 could be negative and would flip the upper bits of the
    // hash as well.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1'099'511'628'211ULL;
    hash = (hash ^ 0xffU) * 1'099'511'628'211ULL;  // Tells "ab","c" from "a","bc".
  };
  for (const auto& [key, value] : values) {
    mix(key);
    mix(value);
  }
  return hash;
}

// The one seed feeds both the game's options and the player's whims.
void Play(const fs::path& folder, std::uint64_t seed, int report) {
  const platform::DataFolder data(folder);
  Driver game;
  game.host.options.seed = seed;
  game.host.storage = std::make_unique<ReportingStorage>(data.StoreFile(), report);
  Random whim(seed);
  // Only an empty store is prepared; a folder that has been played in keeps its values. SetPref
  // fails while an engine runs, so this has to come before the first Launch.
  if (game.host.storage->Load().empty()) {
    game.SetPref("plenk.first", 1);
    game.SetPref("isCollectDailyGift", 1);
  }
  // Until a deed has been picked, a failed launch is logged as deed -1; later it carries the
  // number of the deed before it.
  for (int deed = -1;;) {
    try {
      if (!game.IsRunning()) {
        game.Launch();
        GoHome(game);
      }
      deed = whim.Range(0, static_cast<int>(kDeeds.size()));
      kDeeds.at(deed)(game, whim);
      game.Wait(whim.Range(0.0f, 1.5f));
      GoHome(game);
      fmt::print(stderr, "deed {}: done\n", deed);
    } catch (const std::exception& error) {
      // A deed that did not fit the screen it met: the next starts from the main menu, or a new launch.
      fmt::print(stderr, "deed {}: {}\n", deed, error.what());
      try {
        if (game.IsRunning()) GoHome(game);
      } catch (const std::exception&) {
        game.Kill();
      }
    }
  }
}

}  // namespace ember::crash
