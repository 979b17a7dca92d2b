// One question and its answer over UDP. A browser has no such thing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember::platform {

class DatagramService {
 public:
  virtual ~DatagramService() = default;
  // Blocks until the answer is there. None when the server cannot be reached or stays silent.
  virtual std::optional<std::string> Exchange(const std::string& server, int port, std::string_view request,
                                              int timeoutMilliseconds) = 0;
};

}  // namespace ember::platform
