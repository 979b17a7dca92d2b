/*
 * Runs one HTTP GET with libcurl on a thread of its own and hands the result over through a
 * future. The thread runs Get, which sets up the handle and lets Transfer drive it, while Collect
 * gathers the body. Transfer uses the multi interface because that returns between steps, which
 * leaves room to look at the abandoned flag. The destructor sets that flag and then waits for the
 * thread as the future is destroyed.
 */
#include "platform/native/curl_fetch.h"

#include <memory>
#include <string>

#include <curl/curl.h>

namespace ember::platform {
namespace {

constexpr long kMostRedirects = 3;
constexpr int kWakeMilliseconds = 50;  // How soon an abandoned request notices.

struct Download {
  std::size_t maxBytes;
  std::string body;
};

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 does not.
  if (download.body.size() + count > download.maxBytes) return 0;  // Ends the transfer with an error.
  download.body.append(bytes, count);
  return count;
}

CURLcode Transfer(CURL* easy, const std::atomic<bool>& abandoned) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  int running = 1;
  // Network activity ends the wait early, so the interval only bounds how long an idle transfer
  // overlooks the flag.
  while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
    curl_multi_poll(multi.get(), nullptr, 0, kWakeMilliseconds, nullptr);

  int unread = 0;
  const CURLMsg* end = curl_multi_info_read(multi.get(), &unread);
  // Without a finish message the loop ended early, through the flag or an error of the multi
  // handle.
  const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The multi handle is cleaned up on return, and libcurl wants its easy handles removed before
  // that.
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Get(const HttpRequest& request, const std::atomic<bool>& abandoned) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* easy = handle.get();
  if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  Download download{request.maxBytes};
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // Without this, libcurl may use signals for timeouts, which do not mix with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
  if (const CURLcode result = Transfer(easy, abandoned); result != CURLE_OK)
    return {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_header* retryAfter = nullptr;
  // The -1 picks the last response, so a header sent along with a redirect does not count.
  const bool throttled = curl_easy_header(easy, "Retry-After", 0, CURLH_HEADER, -1, &retryAfter) == CURLHE_OK;
  // An HTTP failure such as 404 also arrives here, with its status and body; the error text is for
  // transfers that did not complete.
  return {.status = static_cast<int>(status),
          .body = std::move(download.body),
          .retryAfter = throttled ? retryAfter->value : ""};
}

}  // namespace

// The flag is declared before the future and so is initialized before the thread can read it. The
// request is captured by copy, since the caller's may be gone while the thread still runs.
CurlFetch::CurlFetch(const HttpRequest& request, std::chrono::milliseconds patience)
    : patience(patience),
      response(std::async(std::launch::async, [this, request] { return Get(request, abandoned); })) {}

std::optional<HttpResponse> CurlFetch::Poll() {
  // After get() the future is no longer valid, so later calls return nothing.
  if (!response.valid() || response.wait_for(patience) != std::future_status::ready) return std::nullopt;
  return response.get();
}

}  // namespace ember::platform
