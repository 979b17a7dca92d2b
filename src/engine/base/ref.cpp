/*
 * Throws a logic error when a null Ref is used.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace ember {

void ThrowNullRef() { throw std::logic_error("a null Ref was used: its object was destroyed, or it was never bound"); }

}  // namespace ember
