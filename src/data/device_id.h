// The identifier of this installation: random, made at the first launch, and kept in the data folder so that it
// outlives a wipe of the preferences.
#pragma once

#include <string>

namespace ember {

const std::string& DeviceId();

}  // namespace ember
