// What a host (desktop window, browser, headless) provides. The engine and the game see only these interfaces, so they
// cannot tell the hosts apart. A host outlives the runs that it serves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace ember::platform {

class AudioDevice;

// Printable keys are their lower-case ASCII code: Key{'j'}.
enum class Key : int { Space = ' ', Back = 256, Enter, Left, Right, Up, Down, Shift, F1 };

struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Wheel,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,
    Pause,
    Resume,
    Quit
  };
  Kind kind{};
  int finger = 0;
  float x = 0, y = 0;  // Pixels from the top left of the screen.
  float wheel = 0;     // Notches, positive away from the user.
  Key key{};
};

struct ScreenSize {
  int width = 0, height = 0;  // Pixels.
};

struct DeviceTime {
  std::int64_t unixMilliseconds = 0;
  int utcOffsetMinutes = 0;
};

struct LaunchOptions {
  bool developer = false;
  bool editor = false;
  std::optional<std::uint64_t> seed;
  std::map<std::string, std::string> settings;  // Overrides of the shipped settings, by name.
};

// The baked content, read-only.
class ContentFiles {
 public:
  virtual ~ContentFiles() = default;
  virtual std::optional<std::string> Read(std::string_view path) = 0;
  // Paths of all files at any depth below `folder`, sorted, each beginning with `folder`.
  virtual std::vector<std::string> List(std::string_view folder) = 0;
};

// The durable side of the preference store. Both operations throw std::runtime_error with a message for the player.
class Storage {
 public:
  struct Change {
    std::string key;
    std::optional<std::string> value;  // None deletes the key.
  };

  virtual ~Storage() = default;
  virtual std::map<std::string, std::string> Load() = 0;
  // Stores all the changes or none.
  virtual void Commit(std::span<const Change> changes) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual const LaunchOptions& Options() const = 0;
  virtual std::optional<InputEvent> PollEvent() = 0;
  virtual ScreenSize Screen() const = 0;
  virtual bool HasKeyboard() const = 0;

  virtual ContentFiles& Content() = 0;
  virtual Storage& Store() = 0;
  virtual AudioDevice& Audio() = 0;

  // Small files of the game's own in the data folder. `name` is a plain file name.
  virtual std::optional<std::string> ReadDataFile(std::string_view name) = 0;
  virtual bool WriteDataFile(std::string_view name, std::string_view bytes) = 0;

  virtual DeviceTime Now() const = 0;
  virtual std::string Language() const = 0;  // Two-letter ISO 639 code.
  virtual void Vibrate() = 0;
  virtual void KeepScreenAwake() = 0;
  virtual std::unique_ptr<HttpFetch> Fetch(const HttpRequest& request) = 0;
  virtual void OpenLink(std::string_view url) = 0;
  // Package identifiers. Neither a desktop nor a browser tells any.
  virtual std::vector<std::string> InstalledApps() const { return {}; }
  // Tells the player of a failure that the game cannot show itself.
  virtual void Alert(std::string_view message) = 0;
};

}  // namespace ember::platform
