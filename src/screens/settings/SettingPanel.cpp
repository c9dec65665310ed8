/*
 * Writes the sound and vibration switches straight to the save and redraws their buttons from it,
 * so the save is the only state. Each switch is a pair of buttons, of which one is visible at a
 * time. The first frame fills in the id and version, shows the coin buttons in debug mode only,
 * and fits the card to the screen. Both coin buttons go through one helper that changes the
 * balance and raises the coin event.
 */
#include "screens/settings/SettingPanel.h"

#include "core/Core.h"

namespace Quarvel {
namespace {

/// From this many pixels across, the rows and the logo stand lower, by canvas units.
constexpr float kWideScreen = 1620;
constexpr float kRowDrop = 110;
constexpr float kLogoDrop = 100;
constexpr std::array kRows{"SoundPar", "VibratePar", "ContactCustomService", "IDs"};

constexpr int kDebugCoins = 100000;

void Lower(Node& node, float drop) { node.SetAnchoredPosition(node.AnchoredPosition() - Vec2{0, drop}); }

// A negative amount takes coins away. The event comes after the change, so counters that redraw on
// it read the new balance.
void ChangeCoins(int amount, const std::string& toast) {
  DataMgr::Instance->AddCoin(amount);
  ToastUtils::Tips(toast);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
}

}  // namespace

void SettingPanel::Bind(Fields& fields) {
  fields("soundOpenBtn", soundOpenBtn);
  fields("soundCloseBtn", soundCloseBtn);
  fields("vibrateOpenBtn", vibrateOpenBtn);
  fields("vibrateCloseBtn", vibrateCloseBtn);
  fields("m_lbId", m_lbId);
  fields("m_lbVersion", m_lbVersion);
  fields("Card", m_card);
  fields("CoinButtons", m_coinButtons);
  UIExtend::Excute(fields, "backBtn", [this] { Close(); });
  UIExtend::Excute(fields, "soundOpenBtn", [this] { SetSound(true); });
  UIExtend::Excute(fields, "soundCloseBtn", [this] { SetSound(false); });
  UIExtend::Excute(fields, "vibrateOpenBtn", [this] { SetVibrate(true); });
  UIExtend::Excute(fields, "vibrateCloseBtn", [this] { SetVibrate(false); });
  UIExtend::Excute(fields, "yinsiBtn", [] { DontDestroy::Instance->SeeYinSi(); });
  UIExtend::Excute(fields, "userBtn", [] { DontDestroy::Instance->SeeUser(); });
  UIExtend::Excute(fields, "Btn_ContactCustomService", MyPlatformUtils::OpenCustomerServiceChat);
  UIExtend::Excute(fields, "Btn_DebugAddCoin", Btn_DebugAddCoin);
  UIExtend::Excute(fields, "Btn_CleanCoin", Btn_CleanCoin);
}

void SettingPanel::OnFirstFrame() {
  // Without an id, the label keeps the text it came with.
  if (!DontDestroy::sOpenId().empty()) m_lbId->text = DontDestroy::sOpenId();
  m_lbVersion->text = MyPlatformUtils::GetVersion();
  m_coinButtons->SetActive(DontDestroy::sDebug());
  ShowSwitches();
  Fit();
  DontDestroy::Instance->ToSeeTable();
}

void SettingPanel::Fit() const {
  // A width of exactly 1620 already counts as wide.
  if (ScreenSize().x < kWideScreen) return;
  // The moves start from where each node stands, so a second run would lower the rows by 220 in
  // all. Fit is therefore called from the first frame alone.
  for (const char* row : kRows) Lower(m_card->At(row), kRowDrop);
  Lower(m_card->At("Logo"), kLogoDrop);
  m_card->SetSize(m_card->Size() + Vec2{0, kRowDrop});
}

void SettingPanel::SetSound(bool open) const {
  DataMgr::Instance->SetSound(open);
  SoundMgr::Instance->ToggleMusic(open);
  // Reads the save back, so it has to follow the write.
  ShowSwitches();
}

void SettingPanel::SetVibrate(bool open) const {
  DataMgr::Instance->SetVibrate(open);
  ShowSwitches();
}

void SettingPanel::ShowSwitches() const {
  // The open button shows while the sound is off, because tapping it turns the sound on; the close
  // button is its opposite.
  soundOpenBtn->SetActive(!DataMgr::Instance->GetSound());
  soundCloseBtn->SetActive(DataMgr::Instance->GetSound());
  vibrateOpenBtn->SetActive(!DataMgr::Instance->GetVibrate());
  vibrateCloseBtn->SetActive(DataMgr::Instance->GetVibrate());
}

void SettingPanel::Btn_DebugAddCoin() { ChangeCoins(kDebugCoins, fmt::format("添加{}金币成功!", kDebugCoins)); }

// Adds the negative of the balance: with 350 coins it adds -350, which leaves 0.
void SettingPanel::Btn_CleanCoin() { ChangeCoins(-DataMgr::Instance->GetCoin(), "清除金币成功"); }

}  // namespace Quarvel
