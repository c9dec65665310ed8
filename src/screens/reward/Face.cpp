#include "screens/reward/Face.h"

#include "core/Core.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel::Face {
namespace {

constexpr int kHappyFaces = 5;
constexpr int kSadFaces = 4;

void Show(Node& holder, std::string_view family, int count) {
  const std::string key = fmt::format("{}{}", family, Rng().Int(0, count - 1));
  ResMgr::AsyncLoad(key, holder, [&holder](const Ref<Template>& face) { Instantiate(face, holder).Stretch(); });
}

}  // namespace

void ShowHappy(Node& holder) { Show(holder, "ExpressWin", kHappyFaces); }
void ShowSad(Node& holder) { Show(holder, "ExpressFail", kSadFaces); }

}  // namespace Quarvel::Face
