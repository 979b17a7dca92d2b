/*
 * Resolves the bound name into a handler, which a lifted finger then runs.
 */
#include "engine/ui/tap_area.h"

#include "engine/scene/binder.h"

namespace ember {

void TapArea::Bind(Binder& fields) {
  if (std::string call; fields.Value("onTap", call)) fields.ResolveHandler(call, onTap);
}

void TapArea::OnTouchUp(const Touch&) {
  // Runs a copy, so the handler may replace onTap or remove this component while it runs.
  if (const Action handler = onTap) handler();
}

}  // namespace ember
