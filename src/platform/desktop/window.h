// The desktop's window with its OpenGL ES 3 context, and the translation of its events. The mouse is one finger.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"

struct SDL_Window;
union SDL_Event;

namespace ember::platform {

// On standard error, and in a message box; on a desktop that has none, in the window's title.
void ShowAlert(const std::string& message);

class Window final {
 public:
  // Throws std::runtime_error if there is no display or no OpenGL ES 3.
  Window(ScreenSize size, bool fullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  ScreenSize Pixels() const;
  std::optional<InputEvent> PollEvent();
  bool IsMinimised() const { return minimised; }
  // Shows the frame drawn, once the one before it is finished.
  void Present();

 private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> TranslateWindowEvent(int change);
  InputEvent MouseTouch(InputEvent::Kind kind, int x, int y) const;
  InputEvent FingerTouch(InputEvent::Kind kind, const SDL_Event& event) const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
  void* lastFrame = nullptr;  // The fence after the frame last presented.
  bool minimised = false;
};

}  // namespace ember::platform
