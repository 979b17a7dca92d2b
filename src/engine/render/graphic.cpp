/*
 * Reads the tint and the additive flag, which the drawing components have in common.
 */
#include "engine/render/graphic.h"

#include "engine/scene/binder.h"

namespace ember {

void Graphic::Bind(Binder& fields) {
  fields.Value("tint", tint);
  fields.Value("additive", additive);
}

}  // namespace ember
