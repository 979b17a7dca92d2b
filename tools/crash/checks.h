// One run of the crash test: a data folder that the game is killed over and over in, and the checks after each kill.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace ember::crash {

class Run {
 public:
  explicit Run(std::uint64_t seed);
  ~Run();  // Removes its folders, unless a save was lost in them.
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Every fourth kill is of the desktop program while it starts up and idles; the others of a player in its stride.
  void KillOnce(int kill);
  // A full disk, a folder that may not be written to, a cut store and a second instance.
  void Mishaps();

  std::string Wallet() const;  // As the store holds it now.
  int Lost() const { return lost; }
  int DesktopKills() const { return desktopKills; }
  long Commits() const { return commits; }

 private:
  struct Opened {
    std::optional<std::string> problem;
    std::uint64_t digest = 0;
    std::int64_t diamonds = 0, coins = 0;
  };

  static Opened Open(const std::filesystem::path& folder);
  void KillPlayer(int kill);
  void KillDesktop(int kill);
  bool SecondInstance(const std::filesystem::path& folder, const Opened& before);
  bool ReadOnly(const std::filesystem::path& folder, const Opened& before);
  bool FullDisk(const std::filesystem::path& folder, const Opened& before);
  bool CutStore(const std::filesystem::path& folder, const Opened& before);
  // Starts the desktop program on `data`, after `prepare` has run in its process.
  pid_t StartDesktop(const std::filesystem::path& data, const std::filesystem::path& log,
                     const std::function<void()>& prepare);
  // After a mishap the store opens, and holds what it held (or, if the game ran, no smaller a wallet).
  bool Unchanged(std::string_view mishap, const std::filesystem::path& data, const Opened& before, bool exactly);
  void Miss(std::string_view when, std::string_view why);  // Counts a lost save.
  // Counts one, keeps the folder for a look, and goes on in a new one.
  void Lose(std::string_view when, std::string_view why);
  double Between(double from, double to) { return std::uniform_real_distribution(from, to)(random); }

  std::uint64_t seed;
  std::mt19937_64 random;
  std::filesystem::path work, folder, game;
  int lost = 0, desktopKills = 0;
  long commits = 0;
};

}  // namespace ember::crash
