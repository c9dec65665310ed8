/*
 * Draws a random face of the wanted mood, loads its template asynchronously, and only then places
 * it under the holder, which therefore stays without the face until the load ends.
 */
#include "screens/reward/Face.h"

#include "core/Core.h"
#include "engine/scene/Instantiate.h"
#include "play/Express.h"

namespace Quarvel::Face {
namespace {

void Show(Node& holder, Express::Mood mood) {
  const std::string key = "Express" + Express::Any(mood);
  ResMgr::AsyncLoad(key, holder, [&holder](const Ref<Template>& face) { Instantiate(face, holder).Stretch(); });
}

}  // namespace

void ShowHappy(Node& holder) { Show(holder, Express::kWin); }
void ShowSad(Node& holder) { Show(holder, Express::kFail); }

}  // namespace Quarvel::Face
