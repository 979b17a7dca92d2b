// The stored forms of the profile: XML under one preference, and the checksum of that text under another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/current_user.h"

namespace ember {

struct UserUtils {
  static constexpr std::string_view userSaveKey = "currentUser";
  static constexpr std::string_view userCheckSumKey = "currentUser@";

  static void WriteProfileOnDevice(CurrentUser& user);
  // A profile that is absent or fails its checksum gives a new one, silently.
  static std::unique_ptr<CurrentUser> ReadProfileFromDevice();
  static void RemoveProfileFromDevice();
};

std::uint64_t Checksum(std::string_view text);

// The readers schedule nothing, and throw a ContentError for what is no profile.
std::string ProfileToXml(CurrentUser& user);
std::unique_ptr<CurrentUser> ParseProfile(std::string_view xml);
nlohmann::json ProfileToDictionary(CurrentUser& user);
std::unique_ptr<CurrentUser> ProfileFromDictionary(const nlohmann::json& dictionary);

}  // namespace ember
