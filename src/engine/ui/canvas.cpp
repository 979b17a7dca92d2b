/*
 * Takes the node's size from the screen in Bind and OnFrame.
 */
#include "engine/ui/canvas.h"

#include "engine/base/screen.h"

namespace ember {

void Canvas::Bind(Binder&) { OnFrame(); }

void Canvas::OnFrame() { GetNode().size = Screen::CanvasSize(); }

}  // namespace ember
