// A store of text entries in two scrambled files of the data folder, for objects that register with it. Nothing in the
// game does so at present. The version before the last is kept under the same name with a leading underscore.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_singleton.h"

namespace ember {

class SaveGameManager final : public SceneSingleton<SaveGameManager> {
 public:
  using Entries = std::map<std::string, std::string>;
  enum class File { Mandatory, Optional };

  struct Participant {
    Ref<const Object> owner;  // It takes part for as long as this lives.
    File file = File::Mandatory;
    std::string key;
    std::function<std::string()> write;
    std::function<void(std::string_view)> read;  // Throws for an entry that it cannot read.
  };

  void Register(Participant participant) { participants.push_back(std::move(participant)); }

  // Both log what fails, and go on with the rest. Entries that nobody claims are kept.
  bool Save();
  void Load();

 private:
  Entries& EntriesOf(File file) { return entries[static_cast<int>(file)]; }

  std::vector<Participant> participants;
  std::array<Entries, 2> entries;
};

// The scrambling keeps casual eyes out; it is no encryption. Parsing throws a ContentError for a damaged file, and for
// one of another device.
std::string ToSaveFile(const SaveGameManager::Entries& entries, std::string_view deviceId);
SaveGameManager::Entries ParseSaveFile(std::string_view bytes, std::string_view deviceId);

}  // namespace ember
