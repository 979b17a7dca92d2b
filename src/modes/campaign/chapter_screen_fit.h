// The offsets that the chapter carousel and the arena's chapter list share on a long phone and a tablet.
#pragma once

namespace ember {

class Node;

void FitChapterScreen(Node& back, Node& title, Node& modeButtons);

}  // namespace ember
