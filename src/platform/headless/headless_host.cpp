#include "platform/headless/headless_host.h"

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

}  // namespace ember::platform
