// The New Year sign-in: one skin a calendar day, seven in all.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class SkinCard;
class Text;

class NewYear2024SignInPanel : public Component {
 public:
  void SetCloseBtnVisible(bool visible) const { closeBtn->SetActive(visible); }

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void ShowDays() const;
  void Get();
  void Close();

  Handle<Node> closeBtn;
  Handle<Node> getBtn;
  Handle<Text> getText;
  /// Each holds the marks "CanGet" and "Geted".
  std::vector<Handle<SkinCard>> m_days;
};

}  // namespace Quarvel
