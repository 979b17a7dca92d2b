// The pages outside the game that it sends the player to. Their addresses are settings.
#pragma once

#include <string_view>

namespace ember {

// The identifier may come from the remote settings, so it is encoded into the address.
void OpenStorePage(std::string_view applicationId);
void OpenSocialPage();  // In the network's own application, where that is installed.

}  // namespace ember
