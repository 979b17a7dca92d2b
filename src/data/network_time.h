// Asks a time server (SNTP) for the time. The game clock does not use it at present: it starts from the device's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/date_time.h"
#include "platform/datagram.h"

namespace ember {

// Universal time, or none without a usable answer. Blocks for up to three seconds.
std::optional<DateTime> QueryNetworkTime(platform::DatagramService& network, const std::string& server, int port = 123);
std::optional<DateTime> ParseNetworkTime(std::string_view answer);

}  // namespace ember
