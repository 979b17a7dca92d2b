// What the chapter carousel and the arena's chapter list share.
#pragma once

#include "engine/base/ref.h"

namespace ember {

class Carousel;
class Node;

// The offsets on a long phone and a tablet.
void FitChapterScreen(Node& back, Node& title, Node& modeButtons);
// Says why a locked chapter cannot be played at the present difficulty, then scrolls back to the chosen chapter.
void RefuseLockedChapter(const Ref<Carousel>& chapters);

}  // namespace ember
