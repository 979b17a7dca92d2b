// An HTTP request on a thread of its own. The two threads share only the future that carries the response, and the flag
// that abandons it.
#pragma once

#include <atomic>
#include <chrono>
#include <future>

#include "platform/http.h"

namespace ember::platform {

class CurlFetch final : public HttpFetch {
 public:
  // Each Poll may wait for `patience`, which keeps a host without a clock from outrunning the network.
  explicit CurlFetch(const HttpRequest& request, std::chrono::milliseconds patience = {});
  ~CurlFetch() override { abandoned = true; }

  std::optional<HttpResponse> Poll() override;

 private:
  std::chrono::milliseconds patience;
  std::atomic<bool> abandoned = false;
  std::future<HttpResponse> response;  // Last, since its destructor waits for the thread.
};

}  // namespace ember::platform
