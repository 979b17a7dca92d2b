// The profile: XML under one preference and its checksum under another, as the launch reads them.
#include <string>

#include "data/user_utils.h"
#include "fuzz_run.h"

using namespace ember;
using namespace ember::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  const std::string_view xml = Text(data, size);
  // With the checksum that the game would have stored, so that the text reaches the XML reader.
  Prefs().SetString(UserUtils::userSaveKey, xml);
  Prefs().SetString(UserUtils::userCheckSumKey, std::to_string(Checksum(xml)));
  const auto user = UserUtils::ReadProfileFromDevice();
  Expect(user != nullptr, "no profile");
  if (Prefs().Has(UserUtils::userSaveKey)) {
    ExpectRoundTrip(ProfileToXml(*user), ParseProfile,
                    [](const std::unique_ptr<CurrentUser>& read) { return ProfileToXml(*read); });
  } else if (!xml.empty()) {
    Expect(Prefs().GetString(std::string(UserUtils::userSaveKey) + ".damaged") == xml,
           "a profile that cannot be read must be set aside whole");
  }
  return 0;
}
