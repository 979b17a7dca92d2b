#include "platform/desktop/window.h"

#include <cstdio>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>

namespace ember::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr const char* kTitle = "Emberfist";
constexpr ScreenSize kSmallest{320, 180};
constexpr GLuint64 kLongestWait = 1'000'000'000;  // Nanoseconds.

// Letters and digits go by their place, so that the keys for moving lie together on every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key{'a' + (code - SDL_SCANCODE_A)};
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key{'1' + (code - SDL_SCANCODE_1)};
  switch (code) {
    case SDL_SCANCODE_0: return Key{'0'};
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_F1: return Key::F1;
    default: return std::nullopt;
  }
}

[[noreturn]] void FailToOpen() {
  const std::string reason = SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(fmt::format("Emberfist needs a display with OpenGL ES 3: {}", reason));
}

// With no display SDL falls back on a driver that shows nothing, which is only of use when it was asked for.
bool IsUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

void ShowAlert(const std::string& message) {
  fmt::print(stderr, "{}\n", message);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr) == 0) return;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowTitle(window, message.c_str());
}

Window::Window(ScreenSize size, bool fullscreen) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen();
  if (IsUnseen()) {
    SDL_SetError("no display was found");
    FailToOpen();
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) FailToOpen();
  SDL_SetWindowMinimumSize(window, kSmallest.width, kSmallest.height);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // An input method would swallow the keys of the fight.
}

Window::~Window() {
  glDeleteSync(static_cast<GLsync>(lastFrame));
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

ScreenSize Window::Pixels() const {
  ScreenSize size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

std::optional<InputEvent> Window::PollEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);)
    if (const auto translated = Translate(event)) return translated;
  return std::nullopt;
}

// A window's swap waits for the driver to finish the frame before it shows it, but the swap of a surface that is never
// shown (the offscreen driver's) does not even flush, and a software driver then gathers frame after frame of commands
// in its memory. So the frame goes to the driver here, and no more than one more is drawn before it is done.
void Window::Present() {
  const auto drawn = static_cast<GLsync>(lastFrame);
  lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (drawn) {
    glClientWaitSync(drawn, 0, kLongestWait);
    glDeleteSync(drawn);
  }
  SDL_GL_SwapWindow(window);
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return InputEvent{Kind::Quit};
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
    case SDL_FINGERDOWN: return FingerTouch(Kind::TouchDown, event);
    case SDL_FINGERMOTION: return FingerTouch(Kind::TouchMove, event);
    case SDL_FINGERUP: return FingerTouch(Kind::TouchUp, event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseTouch(event.button.state ? Kind::TouchDown : Kind::TouchUp, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return MouseTouch(Kind::TouchMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      InputEvent turn = MouseTouch(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      turn.wheel = event.wheel.preciseY - event.wheel.preciseX;
      return turn;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = KeyOf(event.key.keysym.scancode);
      if (!key || event.key.repeat) return std::nullopt;
      return InputEvent{.kind = event.key.state ? Kind::KeyDown : Kind::KeyUp, .key = *key};
    }
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Window::TranslateWindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimised == (change == SDL_WINDOWEVENT_MINIMIZED)) return std::nullopt;
      minimised = !minimised;
      return InputEvent{minimised ? Kind::Pause : Kind::Resume};
    default: return std::nullopt;
  }
}

// The mouse counts in points, which on a dense display are more than a pixel.
InputEvent Window::MouseTouch(Kind kind, int x, int y) const {
  int points = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  const float density = static_cast<float>(Pixels().width) / static_cast<float>(points);
  return {.kind = kind, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density};
}

InputEvent Window::FingerTouch(Kind kind, const SDL_Event& event) const {
  const ScreenSize size = Pixels();
  return {.kind = kind,
          .finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff),
          .x = event.tfinger.x * static_cast<float>(size.width),
          .y = event.tfinger.y * static_cast<float>(size.height)};
}

}  // namespace ember::platform
