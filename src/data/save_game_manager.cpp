/*
 * Passes text entries between registered objects and two files. Save collects the entries of
 * participants whose owner lives, then writes both files; Load reads the files and hands the
 * entries to the participants by key. In between, `entries` holds everything, also what nobody
 * claimed, so that the next Save writes it back.
 */
#include "data/save_game_manager.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "data/device_id.h"
#include "data/stored_record.h"
#include "data/user_utils.h"
#include "engine/base/random.h"
#include "platform/host.h"

namespace ember {
namespace {

using File = SaveGameManager::File;

std::string NameOf(File file) { return file == File::Mandatory ? "mandatory.sav" : "optional.sav"; }

// Its own inverse.
std::string Scrambled(std::string_view bytes, std::string_view deviceId) {
  // The same id seeds the same stream, and a second XOR undoes the first. A change to Checksum or
  // Random would leave stored files unreadable.
  Random stream(Checksum(deviceId));
  std::string scrambled(bytes);
  for (char& c : scrambled) c = static_cast<char>(c ^ static_cast<char>(stream.Bits()));
  return scrambled;
}

std::optional<SaveGameManager::Entries> ReadFile(const std::string& name) {
  const std::optional<std::string> bytes = CurrentHost().ReadDataFile(name);
  if (!bytes) return std::nullopt;
  try {
    return ParseSaveFile(*bytes, DeviceId());
  } catch (const ContentError& error) {
    LogError("The file '{}' cannot be read: {}", name, error.what());
    return std::nullopt;
  }
}

bool WriteFile(const std::string& name, const SaveGameManager::Entries& entries) {
  const auto previous = CurrentHost().ReadDataFile(name);
  // The old bytes are copied first; if that fails, the main file is not touched.
  const bool written = (!previous || CurrentHost().WriteDataFile("_" + name, *previous)) &&
                       CurrentHost().WriteDataFile(name, ToSaveFile(entries, DeviceId()));
  if (!written) LogError("The file '{}' cannot be written", name);
  return written;
}

}  // namespace

std::string ToSaveFile(const SaveGameManager::Entries& entries, std::string_view deviceId) {
  // `dump` throws for text that is not valid UTF-8, so participants must write UTF-8.
  return Scrambled(nlohmann::json(entries).dump(), deviceId);
}

SaveGameManager::Entries ParseSaveFile(std::string_view bytes, std::string_view deviceId) {
  SaveGameManager::Entries entries;
  ReadJsonObject(Scrambled(bytes, deviceId), [&](const Record& stored) {
    for (const auto& [key, entry] : stored.Members()) entries[key] = entry.As<std::string>();
  });
  return entries;
}

bool SaveGameManager::Save() {
  for (const Participant& participant : participants)
    if (participant.owner) EntriesOf(participant.file)[participant.key] = participant.write();
  bool saved = true;
  // WriteFile stands before `&& saved`, so the second file is written even when the first has
  // failed.
  for (const File file : {File::Mandatory, File::Optional}) saved = WriteFile(NameOf(file), EntriesOf(file)) && saved;
  return saved;
}

void SaveGameManager::Load() {
  for (const File file : {File::Mandatory, File::Optional}) {
    auto stored = ReadFile(NameOf(file));
    // A missing file and a damaged one are treated alike: both lead to the older copy. Without
    // that, the entries in memory stay.
    if (!stored) stored = ReadFile("_" + NameOf(file));
    if (stored) EntriesOf(file) = *stored;
  }
  // A participant must be registered before Load, since `read` is called only here.
  for (const Participant& participant : participants) {
    const Entries& stored = EntriesOf(participant.file);
    const auto entry = stored.find(participant.key);
    if (!participant.owner || entry == stored.end()) continue;
    try {
      participant.read(entry->second);
    } catch (const std::exception& error) {
      LogError("The saved entry '{}' cannot be read: {}", participant.key, error.what());
    }
  }
}

}  // namespace ember
