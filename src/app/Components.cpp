#include "app/Components.h"

namespace Quarvel {

// One call for each folder, which keeps its own list.
void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Quarvel
