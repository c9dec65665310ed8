/*
 * Runs one skin's cell from its own copy of the SkinInfo. The TabContent sets it up with Init and
 * sets its state at each redraw; a completed press reaches Btn_Clicked, which selects an owned
 * skin or tries to unlock a locked one. The ways to unlock differ by UnlockType but meet in
 * Unlock, which saves the skin and has the tab wear it and redraw.
 */
#include "screens/skins/SkinItem.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"
#include "screens/skins/NewSkinPanel.h"
#include "screens/skins/SkinCard.h"
#include "screens/skins/TabContent.h"

namespace Quarvel {
namespace {

/// Null for a skin that does not count its videos.
const Pref<int>* VideoCounter(const SkinInfo& skin) {
  // Ids repeat between types, so without this test car 3 would share the counter of scene 3.
  if (skin.skinType != SkinType::Scene) return nullptr;
  switch (skin.id) {
    case 3:
      return &MyWxPrefs::Scene3VideoCount;
    case 4:
      return &MyWxPrefs::Scene4VideoCount;
    case 5:
      return &MyWxPrefs::Scene5VideoCount;
    case 7:
      return &MyWxPrefs::Scene7VideoCount;
    default:
      return nullptr;
  }
}

/// Nothing where the template's own text stays.
std::optional<std::string> ConditionText(const SkinInfo& skin) {
  const auto progress = [&](int done) { return fmt::format("{}/{}", done, skin.count); };
  switch (skin.unlockType) {
    case UnlockType::Level:
      // Counts the levels behind the player: at level 5, a skin that needs 10 shows "4/10".
      return progress(DataMgr::Instance->GetLevel() - 1);
    case UnlockType::Coin:
      return std::to_string(skin.count);
    case UnlockType::Challenge:
      return progress(DataMgr::Instance->GetNowCrossSkinChipNums());
    case UnlockType::Invite:
      return progress(NewSkinPanel::sInvitedCount);
    case UnlockType::Video:
      if (const Pref<int>* videos = VideoCounter(skin)) return progress(videos->Get());
      break;
    case UnlockType::Share:
    case UnlockType::NewYear2024:
      break;
  }
  return std::nullopt;
}

}  // namespace

void SkinItem::Bind(Fields& fields) {
  Control::Bind(fields);
  fields("card", m_card);
  fields("Selected", m_selected);
  fields("Owned", m_owned);
  fields("m_ObjInfo", m_ObjInfo);
  fields("badges", m_badges);
}

// Has to run before the first frame, which draws from m_SkinInfo. The tab calls it straight after
// creating the cell.
void SkinItem::Init(TabContent& tab, const SkinInfo& skin) {
  m_TabContent = tab;
  m_SkinInfo = skin;
}

void SkinItem::OnFirstFrame() {
  ShowCondition();
  m_card->Show(m_SkinInfo.skinType, m_SkinInfo.id);
}

void SkinItem::SetState(ItemState state) {
  m_State = state;
  m_ObjInfo->SetActive(state == ItemState::Locked);
  m_selected->SetActive(state == ItemState::UnlockAndSelected);
  m_owned->SetActive(state == ItemState::UnlockButUnSelected);
}

void SkinItem::ShowCondition() const {
  // The badges are indexed by UnlockType, so their order in the layout must follow the enum. The
  // other badges are not hidden here and have to start hidden.
  Node& badge = *m_badges.at(static_cast<int>(m_SkinInfo.unlockType));
  badge.SetActive(true);
  if (const auto text = ConditionText(m_SkinInfo)) badge.At("m_lbText").Require<Text>().text = *text;
}

void SkinItem::TouchBegin(Vec2 position) { m_inside = GetNode().WorldRect().Contains(Canvas::FromScreen(position)); }

void SkinItem::TouchEnd() {
  // The flag is cleared before the click is handled, so another release without a new press does
  // nothing.
  if (std::exchange(m_inside, false)) Btn_Clicked();
}

void SkinItem::Btn_Clicked() {
  SoundMgr::Instance->PlayBtnSound();
  if (m_State == ItemState::Locked) return TryUnlock();
  // A tap on the skin already worn only plays the sound.
  if (m_State == ItemState::UnlockButUnSelected) m_TabContent->Selecte(m_SkinInfo.id);
}

void SkinItem::TryUnlock() {
  switch (m_SkinInfo.unlockType) {
    case UnlockType::Level:
    case UnlockType::Share:
      return;
    case UnlockType::Video:
      MyPlatformUtils::PlayVideo(*this, {}, [this] { CountVideo(); });
      return;
    case UnlockType::Coin:
      return Buy();
    case UnlockType::Challenge:
      return TradeChips();
    case UnlockType::Invite:
      MyWxPrefs::HasClaimedInvite5.Set(true);
      return Unlock();
    case UnlockType::NewYear2024:
      return ToastUtils::Tips("签到获取");
  }
}

void SkinItem::CountVideo() {
  // One video is enough for a skin that is not a scene.
  if (m_SkinInfo.skinType != SkinType::Scene) return Unlock();
  const Pref<int>* videos = VideoCounter(m_SkinInfo);
  if (!videos) return;
  videos->Add(1);
  // The new video is already counted here. With a count of 3, the first two videos redraw the
  // badge as "1/3" and "2/3", and the third unlocks the scene.
  videos->Get() >= m_SkinInfo.count ? Unlock() : ShowCondition();
}

void SkinItem::Buy() {
  // Having exactly the price is enough. With less, nothing is spent and the pop for more coins
  // opens instead.
  if (DataMgr::Instance->GetCoin() < m_SkinInfo.count) return UIMgr::Current().Open("AddCoinPanel", UIType::Pop);
  DataMgr::Instance->AddCoin(-m_SkinInfo.count);
  Unlock();
  // Comes last, so that listeners find the coins spent and the skin unlocked.
  DontDestroy::Instance->ExecuteCoinChangeEvent();
}

void SkinItem::TradeChips() {
  if (DataMgr::Instance->GetNowCrossSkinChipNums() < m_SkinInfo.count) return ToastUtils::Tips("碎片不足!");
  DataMgr::Instance->SetNowCrossSkinChipState();
  Unlock();
}

void SkinItem::Unlock() {
  // The save must change first: Selecte recounts the owned skins from it, and would otherwise
  // leave this one out of the total.
  DataMgr::Instance->Unlock(m_SkinInfo.skinType, m_SkinInfo.id);
  m_TabContent->Selecte(m_SkinInfo.id);
}

}  // namespace Quarvel
