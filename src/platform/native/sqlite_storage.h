// The preference store in an SQLite file with a write-ahead log: a commit survives a kill whole or not at all. Every
// failure throws std::runtime_error with a message for the player.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/host.h"

struct sqlite3;

namespace ember::platform {

class SqliteStorage final : public Storage {
 public:
  // A damaged store is moved to a name of its own, and an empty one takes its place.
  explicit SqliteStorage(std::filesystem::path storeFile);

  // What to tell the player, if a damaged store was set aside.
  const std::optional<std::string>& DamageNotice() const { return damageNotice; }

  std::map<std::string, std::string> Load() override;
  void Commit(std::span<const Change> changes) override;

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  void Connect(const std::filesystem::path& path, int flags);
  void Create();
  bool OpenIfSound();
  void SetAside();
  std::string Explain(std::string_view what, std::string_view why) const;

  std::filesystem::path file;
  std::unique_ptr<sqlite3, Close> database;
  std::optional<std::string> damageNotice;
};

}  // namespace ember::platform
