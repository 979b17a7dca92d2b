#include "platform/headless/headless_host.h"

#include "platform/native/curl_fetch.h"

namespace ember::platform {

void HeadlessHost::PrepareToDraw() {
  if (!surface) surface.emplace();
  surface->MakeCurrent(screen);
}

std::optional<InputEvent> HeadlessHost::PollEvent() {
  if (events.empty()) return std::nullopt;
  const InputEvent event = events.front();
  events.pop_front();
  return event;
}

std::optional<std::string> HeadlessHost::ReadDataFile(std::string_view name) {
  const auto found = dataFiles.find(name);
  return found == dataFiles.end() ? std::nullopt : std::optional(found->second);
}

bool HeadlessHost::WriteDataFile(std::string_view name, std::string_view bytes) {
  dataFiles[std::string(name)] = bytes;
  return true;
}

// A frame takes its real time while a request is under way, so the answer comes when it would on a device.
std::unique_ptr<HttpFetch> HeadlessHost::Fetch(const HttpRequest& request) {
  return std::make_unique<CurlFetch>(request, std::chrono::milliseconds{16});
}

}  // namespace ember::platform
