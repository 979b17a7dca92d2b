/*
 * Asks glibc to release free heap memory; elsewhere does nothing.
 */
#include "engine/base/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ember {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace ember
