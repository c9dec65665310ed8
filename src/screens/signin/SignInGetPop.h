// Shows the skin that a sign-in has won, and offers to wear it at once.
#pragma once

#include "engine/scene/Node.h"
#include "save/SkinInfo.h"

namespace Quarvel {

class SkinCard;

class SignInGetPop : public Component {
 public:
  void SetGetSkinData(SkinType skinType, int id);

 protected:
  void Bind(Fields& fields) override;

 private:
  void SetNewSkin();
  void Close();

  Handle<SkinCard> m_card;
  SkinType type = SkinType::Car;
  int skinId = 0;
};

}  // namespace Quarvel
