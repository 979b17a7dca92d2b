// Memory that the program has freed goes back to the system, where the allocator would sit on it for later: after a
// scene has been replaced, or a page's pixels have passed through the decoder, tens of megabytes lie free at once.
#pragma once

namespace ember {

void ReturnFreedMemory();

}  // namespace ember
