// The host of a Linux desktop: a window, OpenAL, and a data folder with an SQLite store. The constructor throws
// std::runtime_error, with a message for the player, if the game cannot run or could not keep its progress.
#pragma once

#include <filesystem>

#include "platform/desktop/window.h"
#include "platform/host.h"
#include "platform/native/data_folder.h"
#include "platform/native/folder_content.h"
#include "platform/native/sqlite_storage.h"
#include "platform/openal/openal_device.h"

namespace ember::platform {

class DesktopHost final : public Host {
 public:
  struct Setup {
    LaunchOptions options;
    std::optional<std::filesystem::path> dataFolder;
    ScreenSize size{1280, 720};
    bool fullscreen = false;
  };

  explicit DesktopHost(const Setup& setup);

  Window& GetWindow() { return window; }

  const LaunchOptions& Options() const override { return options; }
  std::optional<InputEvent> PollEvent() override;
  ScreenSize Screen() const override { return window.Pixels(); }
  bool HasKeyboard() const override { return true; }
  ContentFiles& Content() override { return content; }
  Storage& Store() override { return storage; }
  OpenAlDevice& Audio() override { return audio; }
  std::optional<std::string> ReadDataFile(std::string_view name) override { return data.Read(name); }
  bool WriteDataFile(std::string_view name, std::string_view bytes) override { return data.Write(name, bytes); }
  std::unique_ptr<HttpFetch> Fetch(const HttpRequest& request) override;
  DeviceTime Now() const override;
  std::string Language() const override;
  void Vibrate() override {}  // A desktop has nothing to shake.
  void KeepScreenAwake() override;
  void OpenLink(std::string_view url) override;
  void Alert(std::string_view message) override { ShowAlert(std::string(message)); }

 private:
  LaunchOptions options;
  FolderContent content{BakedContentFolder()};
  DataFolder data;
  SqliteStorage storage;
  Window window;
  OpenAlDevice audio;
};

}  // namespace ember::platform
