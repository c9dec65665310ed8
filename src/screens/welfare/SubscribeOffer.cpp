/*
 * Translates the host's subscription events, which arrive through DontDestroy, into this
 * component's own signals, and pays the coins once.
 */
#include "screens/welfare/SubscribeOffer.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"

namespace Quarvel {
namespace {

constexpr int kCoins = 1000;

}  // namespace

void SubscribeOffer::Bind(Fields& fields) { fields("m_rtFakeBtn", m_rtFakeBtn); }

void SubscribeOffer::OnCreate() {
  DontDestroy& hub = *DontDestroy::Instance;
  Listen(hub.SubcribeAgreeEvent, [this] { OnAgreeSubcribe(); });
  Listen(hub.SubcribeDonotAgreeEvent, [this] { declined(); });
  Listen(hub.SubcribeTouchEvent, [this](int x, int y) { OnReceivePoint(x, y); });
}

void SubscribeOffer::OnAgreeSubcribe() const {
  agreed();
  if (MyWxPrefs::HasClaimpedSubcribeReward.Get()) return;
  // Set before the coins are added, so that another agreement returns above.
  MyWxPrefs::HasClaimpedSubcribeReward.Set(true);
  DataMgr::Instance->AddCoin(kCoins);
  ToastUtils::Tips(fmt::format("恭喜获得 {} 金币!", kCoins));
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  // Comes last, because a listener may close the dialog round this offer, as NewSubcribeDialog
  // does.
  paid();
}

void SubscribeOffer::OnReceivePoint(int x, int y) const {
  // Points outside the screen box of the fake button are ignored.
  if (!MyPlatformUtils::Contains(MyUtils::GetScreenBox(*m_rtFakeBtn), x, y)) return;
  SoundMgr::Instance->PlayBtnSound();
  if (MyWxPrefs::HasClaimpedSubcribeReward.Get()) ToastUtils::Tips("已订阅!");
}

}  // namespace Quarvel
