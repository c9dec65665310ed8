/*
 * Turns a row index and a friend count into one invitation reward: its label, whether it can be
 * taken, and its payout. The claimed flag is a pref of the award, so it outlasts the row that set
 * it.
 */
#include "screens/welfare/InviteItem.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

struct InviteAward {
  int friends = 0;
  /// With none, the scene skin.
  int coins = 0;
  Pref<bool> claimed;
};

// A row's index picks its entry here, so the order must match the rows of the dialog.
constexpr std::array<InviteAward, 3> kAwards{{
    {1, 1000, MyWxPrefs::HasClaimedInvite1},
    {3, 3000, MyWxPrefs::HasClaimedInvite3},
    {5, 0, MyWxPrefs::HasClaimedInvite5},
}};
constexpr int kInviteScene = 7;

}  // namespace

void InviteItem::Bind(Fields& fields) {
  fields("m_objClaimed", m_objClaimed);
  fields("m_imgCoin", m_imgCoin);
  fields("Btn_Click", m_imgBtn);
  fields("m_lbInBtn", m_lbInBtn);
  UIExtend::Excute(fields, "Btn_Click", [this] { Btn_Click(); });
}

void InviteItem::Init(int index, int count) {
  _index = index;
  _count = count;
  UpdateUI();
}

void InviteItem::UpdateUI() const {
  const InviteAward& award = kAwards.at(_index);
  const bool claimed = award.claimed.Get();
  // With 2 friends the first row is due, unless claimed, and the second reads 邀请2/3.
  const bool due = !claimed && _count >= award.friends;
  m_lbInBtn->text = claimed ? "已领取" : due ? "领取" : fmt::format("邀请{}/{}", _count, award.friends);
  m_objClaimed->SetActive(claimed);
  m_imgBtn->interactable = due;
  SetGrey(m_imgBtn->GetNode(), !due);
  SetGrey(*m_imgCoin, claimed);
}

// Does not test the friend count itself: UpdateUI leaves the button interactable only while the
// reward is due.
void InviteItem::Btn_Click() const {
  const InviteAward& award = kAwards.at(_index);
  if (award.coins > 0) {
    Rewards::Grant(award.coins);
  } else {
    DataMgr::Instance->UnlockScene(kInviteScene);
    ToastUtils::Tips("恭喜解锁新场景皮肤.");
  }
  award.claimed.Set(true);
  UpdateUI();
}

}  // namespace Quarvel
