// What is wrong with the layout of the frame on screen, found from the scene's own data rather than from pixels: texts
// that overflow, are clipped, are too small to read, lack glyphs or show a key; and controls that are off the screen,
// covered, or whose touch area is under the least size. Checking changes nothing in the game.
#pragma once

#include <string>
#include <vector>

namespace ember::sight {

// A text is legible from this size up, in canvas units, and a control's touch area is at least TouchTarget's
// kMinControlSize each way.
inline constexpr float kLegibleFontSize = 20;

struct LayoutFault {
  std::string path;  // Of the node.
  std::string fault;
};

// The texts shown and the controls in play on the front-most screen. A control behind a blocker as wide as the display,
// such as a dialog's dimmer, is out of play: it is covered on purpose. A control or text that is partly scrolled out of
// a list is to be scrolled to, not a fault.
std::vector<LayoutFault> LayoutFaults();

}  // namespace ember::sight
