// The big face on a result screen, drawn at random each time.
#pragma once

namespace Quarvel {

class Node;

namespace Face {

/// Fills `holder` with one of "ExpressWin0" to 4, or of "ExpressFail0" to 3.
void ShowHappy(Node& holder);
void ShowSad(Node& holder);

}  // namespace Face
}  // namespace Quarvel
