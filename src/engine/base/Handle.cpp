/*
 * Raises the logic_error that dereferencing an empty or freed `Handle` ends in.
 */
#include "engine/base/Handle.h"

namespace Quarvel {

void ThrowEmptyHandle() { throw std::logic_error("used a handle that is empty or whose object is gone"); }

}  // namespace Quarvel
