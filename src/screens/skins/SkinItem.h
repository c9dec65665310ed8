// One cell of the shop: shows whether its skin is owned and worn, and unlocks or selects it when tapped. Its presses
// come through the list's SVTouchListener.
#pragma once

#include "engine/ui/Controls.h"
#include "save/SkinInfo.h"

namespace Quarvel {

class SkinCard;
class TabContent;

enum class ItemState { Locked, UnlockAndSelected, UnlockButUnSelected };

class SkinItem : public Control {
 public:
  void Init(TabContent& tab, const SkinInfo& skin);
  void SetState(ItemState state);
  void Btn_Clicked();

  /// `position` is a screen point. The press clicks at its end if it began in the cell, unless it is called off.
  void TouchBegin(Vec2 position);
  void UpdateInside(bool inside) { m_inside = inside; }
  void TouchEnd();

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void ShowCondition() const;
  void TryUnlock();
  void CountVideo();
  void Buy();
  void TradeChips();
  void Unlock();

  Handle<SkinCard> m_card;
  Handle<Node> m_selected;
  Handle<Node> m_owned;
  /// The unlock condition, which holds a badge for each UnlockType.
  Handle<Node> m_ObjInfo;
  std::vector<Handle<Node>> m_badges;

  ItemState m_State = ItemState::Locked;
  SkinInfo m_SkinInfo;
  Handle<TabContent> m_TabContent;
  bool m_inside = false;
};

}  // namespace Quarvel
