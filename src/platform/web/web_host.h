// The host of a browser. The page (web/) has downloaded the content and opened the store before this is made, and it
// sends the events. The constructor throws std::runtime_error if there is no WebGL 2.
#pragma once

#include <deque>

#include "platform/host.h"
#include "platform/openal/openal_device.h"

namespace ember::platform {

class WebHost final : public Host, ContentFiles, Storage {
 public:
  WebHost();

  void Send(const InputEvent& event) { events.push_back(event); }

  const LaunchOptions& Options() const override { return options; }
  std::optional<InputEvent> PollEvent() override;
  ScreenSize Screen() const override;
  bool HasKeyboard() const override;
  ContentFiles& Content() override { return *this; }
  Storage& Store() override { return *this; }
  OpenAlDevice& Audio() override { return audio; }
  std::optional<std::string> ReadDataFile(std::string_view name) override;
  bool WriteDataFile(std::string_view name, std::string_view bytes) override;
  std::unique_ptr<HttpFetch> Fetch(const HttpRequest& request) override;
  DeviceTime Now() const override;
  std::string Language() const override;
  void Vibrate() override;
  void KeepScreenAwake() override;
  void OpenLink(std::string_view url) override;
  void Alert(std::string_view message) override;

 private:
  std::optional<std::string> Read(std::string_view path) override;
  std::vector<std::string> List(std::string_view folder) override;
  std::map<std::string, std::string> Load() override;
  void Commit(std::span<const Change> changes) override;

  LaunchOptions options;
  std::deque<InputEvent> events;
  OpenAlDevice audio;
};

}  // namespace ember::platform
