// The desktop program's host and loop in a real window with software drawing, in a process of its own: it boots, looks
// into two screens of the menu, and plays into a fight and pauses it, in real time, tapping as a player does.
#pragma once

namespace ember::bench {

struct WindowFigures {
  double loadingSeconds = 0;  // From the program's start to the end of the boot screen's loading.
  double peakMegabytes = 0;   // The most that was resident at once.
};

// SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise (a real display under Xvfb, say). Throws
// std::runtime_error when the run fails.
WindowFigures PlayInWindow();

}  // namespace ember::bench
