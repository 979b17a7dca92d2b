// Datagrams over the operating system's sockets.
#pragma once

#include "platform/datagram.h"

namespace ember::platform {

class UdpSocket final : public DatagramService {
 public:
  std::optional<std::string> Exchange(const std::string& server, int port, std::string_view request,
                                      int timeoutMilliseconds) override;
};

}  // namespace ember::platform
