// An OpenGL ES 3 context that draws into memory and needs no display. Throws std::runtime_error if there is none to be
// had.
#pragma once

#include "platform/host.h"

namespace ember::platform {

class OffscreenSurface final {
 public:
  OffscreenSurface();
  ~OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  void MakeCurrent(ScreenSize wanted);

 private:
  void *display = nullptr, *config = nullptr, *context = nullptr, *surface = nullptr;
  ScreenSize size;
};

}  // namespace ember::platform
