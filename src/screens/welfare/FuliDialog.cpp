/*
 * Runs the rewards of the welfare dialog and their marks. The subscription offer is enabled while
 * the dialog is in front: after the pop-in, and again through OpenWXEvent when a dialog on top has
 * closed. Claims live in saved prefs and in DataMgr, and UpdateRedPoint redraws the marks from
 * there, so a claim made here is followed by a call to it.
 */
#include "screens/welfare/FuliDialog.h"

#include "core/Core.h"
#include "save/MyWxPrefs.h"
#include "screens/App.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/Rewards.h"
#include "screens/welfare/SubscribeOffer.h"

namespace Quarvel {
namespace {

constexpr int kGameCircleCoins = 1000;
/// The share row of the template is inert to match.
constexpr bool kHostCanShare = false;

struct FuliDialogStatics {
  PQDC s_Invitepqdc, s_Xcqdpqdc;
};

}  // namespace

bool FuliDialog::ShareWaits() { return kHostCanShare && !MyWxPrefs::HasDailyShared.Get(); }

void FuliDialog::Bind(Fields& fields) {
  fields("m_rtContent", m_rtContent);
  fields("m_objShareRedPoint", m_objShareRedPoint);
  fields("m_objNewYearSignRedPoint", m_objNewYearSignRedPoint);
  fields("m_rtFakeYXQ", m_rtFakeYXQ);
  fields("m_objClaimedInvite", m_objClaimedInvite);
  fields("m_objClaimedShare", m_objClaimedShare);
  fields("m_objClaimedSubcribe", m_objClaimedSubcribe);
  fields("m_objClaimedYXQ", m_objClaimedYXQ);
  fields("m_objClaimedNewYearSign", m_objClaimedNewYearSign);
  fields("offer", m_offer);
  fields("payout", m_payout);
  fields.Click("Btn_ShowInviteDialog", [this] { Btn_ShowInviteDialog(); });
  fields.Click("Btn_NewyearSign", [this] { Btn_NewyearSign(); });
}

void FuliDialog::OnCreate() {
  Instance = this;
  Listen(DontDestroy::Instance->FuliRedPointEvent, [this] { UpdateRedPoint(); });
  // An agreement is reported each time, while paid comes with the first one alone, so the coins
  // fly once.
  Listen(m_offer->agreed, ZRReport::SubcribeSuccess);
  Listen(m_offer->declined, ZRReport::SubcribeFail);
  Listen(m_offer->paid, [this] { Celebrate(m_offer->FakeButton()); });
  UpdateRedPoint();
}

Routine FuliDialog::Appear() {
  // The offer goes live only after the content has popped in.
  co_await UIExtend::PopIn(*m_rtContent);
  OpenWXEvent();
}

void FuliDialog::OpenWXEvent() const {
  m_offer->SetEnabled(true);
  UpdateRedPoint();
}

void FuliDialog::UpdateRedPoint() const {
  m_objShareRedPoint->SetActive(ShareWaits());
  m_objNewYearSignRedPoint->SetActive(DataMgr::Instance->NowDayGet());
  // Follows the reward for five friends alone; the two smaller ones do not light this mark.
  m_objClaimedInvite->SetActive(MyWxPrefs::HasClaimedInvite5.Get());
  m_objClaimedShare->SetActive(MyWxPrefs::HasDailyShared.Get());
  m_objClaimedSubcribe->SetActive(MyWxPrefs::HasClaimpedSubcribeReward.Get());
  m_objClaimedYXQ->SetActive(MyWxPrefs::HasClaimedYXQ.Get());
  m_objClaimedNewYearSign->SetActive(DataMgr::Instance->HasOwnNewYearScene());
  m_offer->FakeButton().SetActive(!MyWxPrefs::HasClaimpedSubcribeReward.Get());
}

void FuliDialog::ClickYXQ() const {
  ZRReport::ClickGameCenter();
  if (MyWxPrefs::HasClaimedYXQ.Get()) return;
  // Set before the payout, so that a second click returns above and Celebrate already draws the
  // claimed mark.
  MyWxPrefs::HasClaimedYXQ.Set(true);
  Rewards::Grant(kGameCircleCoins);
  Celebrate(*m_rtFakeYXQ);
}

void FuliDialog::Celebrate(const Node& button) const {
  UpdateRedPoint();
  m_payout->Fly(button.Position(), [this] { m_payout->Renew(); });
}

bool FuliDialog::StepBack(PQDC& guard) const {
  // Tested first, so that a repeated tap changes nothing and plays no sound.
  if (guard.PreventQuickTwiceClick()) return false;
  // Another dialog is about to cover this one, and the offer must not hear taps meant for it.
  // OpenWXEvent turns it on again.
  m_offer->SetEnabled(false);
  SoundMgr::Instance->PlayBtnSound();
  return true;
}

void FuliDialog::Btn_ShowInviteDialog() const {
  if (StepBack(PerRun<FuliDialogStatics>().s_Invitepqdc)) App::instance->LoadInviteDialog();
}

void FuliDialog::Btn_NewyearSign() const {
  if (StepBack(PerRun<FuliDialogStatics>().s_Xcqdpqdc)) App::instance->LoadNewYearSignPanel(true);
}

}  // namespace Quarvel
