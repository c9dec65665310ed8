/*
 * Keeps the skin handed over by SetGetSkinData so that useBtn can wear it later; getBtn leaves
 * without wearing it. Both buttons end in Close, which resumes what follows the sign-in.
 */
#include "screens/signin/SignInGetPop.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/skins/SkinCard.h"
#include "screens/skins/Skins.h"

namespace Quarvel {

void SignInGetPop::Bind(Fields& fields) {
  fields("Card", m_card);
  UIExtend::Excute(fields, "getBtn", [this] { Close(); });
  UIExtend::Excute(fields, "useBtn", [this] { SetNewSkin(); });
}

void SignInGetPop::SetGetSkinData(SkinType skinType, int id) {
  type = skinType;
  skinId = id;
  m_card->Show(type, skinId);
}

void SignInGetPop::SetNewSkin() {
  Skins::Wear(type, skinId);
  Close();
}

void SignInGetPop::Close() {
  GetNode().Destroy();
  App::NewyearSignPanelCloseDO();
}

}  // namespace Quarvel
