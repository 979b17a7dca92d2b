// The folder of the player's data, held by one process at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember::platform {

class DataFolder final {
 public:
  static std::filesystem::path Default();  // Under the user's XDG data folder.

  // Makes the folder if need be. Throws std::runtime_error, with a message for the player, if it cannot be written to
  // or another process holds it.
  explicit DataFolder(std::filesystem::path folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::filesystem::path StoreFile() const { return path / "preferences.db"; }

  std::optional<std::string> Read(std::string_view name) const;
  bool Write(std::string_view name, std::string_view bytes) const;  // A failure leaves the old file as it was.

 private:
  std::filesystem::path path;
  int lock = -1;
};

}  // namespace ember::platform
