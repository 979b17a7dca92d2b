// The host of tests and tools: a device whose every property can be set and whose every output can be read. It has no
// clock of its own, and what it stores survives relaunches.
#pragma once

#include <deque>
#include <memory>

#include "platform/headless/memory_storage.h"
#include "platform/headless/offscreen_surface.h"
#include "platform/headless/overlay_content.h"
#include "platform/headless/silent_audio.h"
#include "platform/host.h"

namespace ember::platform {

class HeadlessHost final : public Host {
 public:
  LaunchOptions options{.seed = 1};
  std::vector<std::string> installedApps;
  ScreenSize screen{1280, 720};
  bool keyboard = false;
  std::string language = "en";
  DeviceTime time{1'741'003'200'000, 0};  // Monday 3 March 2025, noon.
  std::deque<InputEvent> events;

  OverlayContent content;
  MemoryStorage memory;
  std::unique_ptr<Storage> storage;  // If set, it is used in place of `memory`.
  std::map<std::string, std::string, std::less<>> dataFiles;

  SilentAudio audio;
  std::vector<std::string> links, alerts;
  int vibrations = 0;
  bool keptAwake = false;

  // Makes a context current whose surface has the screen's size. There is none before the first call.
  void PrepareToDraw();

  const LaunchOptions& Options() const override { return options; }
  std::optional<InputEvent> PollEvent() override;
  ScreenSize Screen() const override { return screen; }
  bool HasKeyboard() const override { return keyboard; }
  ContentFiles& Content() override { return content; }
  Storage& Store() override { return storage ? *storage : memory; }
  AudioDevice& Audio() override { return audio; }
  std::optional<std::string> ReadDataFile(std::string_view name) override;
  bool WriteDataFile(std::string_view name, std::string_view bytes) override;
  DeviceTime Now() const override { return time; }
  std::string Language() const override { return language; }
  void Vibrate() override { ++vibrations; }
  void KeepScreenAwake() override { keptAwake = true; }
  std::unique_ptr<HttpFetch> Fetch(const HttpRequest& request) override;
  void OpenLink(std::string_view url) override { links.emplace_back(url); }
  std::vector<std::string> InstalledApps() const override { return installedApps; }
  void Alert(std::string_view message) override { alerts.emplace_back(message); }

 private:
  std::optional<OffscreenSurface> surface;
};

}  // namespace ember::platform
