#include "screens/skins/NewSkinPanel.h"

#include "core/Core.h"

namespace Quarvel {

void NewSkinPanel::Bind(Fields& fields) {
  fields("m_coinNums", m_coinNums);
  UIExtend::Excute(fields, "Btn_Back", [this] { GetNode().Destroy(); });
}

void NewSkinPanel::OnCreate() {
  Instance = this;
  Listen(DontDestroy::Instance->CoinChangeEvent, [this] { UpdateCoinText(); });
}

void NewSkinPanel::OnFirstFrame() {
  UpdateCoinText();
  DontDestroy::Instance->ToSeeTable();
}

void NewSkinPanel::UpdateCoinText() const { m_coinNums->text = std::to_string(DataMgr::Instance->GetCoin()); }

}  // namespace Quarvel
