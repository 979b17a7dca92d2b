// Fetching a small document without holding up the frame.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ember::platform {

struct HttpRequest {
  std::string url;
  int timeoutMilliseconds = 0;
  std::size_t maxBytes = 0;
};

struct HttpResponse {
  int status = 0;  // 0 when no whole answer came.
  std::string body;
  std::string error;       // Why none came.
  std::string retryAfter;  // The header of that name.
};

// A request under way. Destroying it abandons the request.
class HttpFetch {
 public:
  virtual ~HttpFetch() = default;
  // Hands the response over, once, when it is complete.
  virtual std::optional<HttpResponse> Poll() = 0;
};

}  // namespace ember::platform
