/*
 * Opens the screens round a level through the current UIMgr. The start and item screens first
 * choose by the state of the player model or the lot, and can end in another screen or none.
 */
#include "screens/level/LevelScreens.h"

#include "core/Core.h"
#include "play/LotDisplay.h"
#include "screens/App.h"
#include "screens/result/FailPanel.h"
#include "screens/start/StartPanel.h"

namespace Quarvel::LevelScreens {
namespace {

constexpr std::string_view kRemoveCarPop = "ItemRemoveCarPop";

}  // namespace

void OpenStartPanel() {
  UIMgr& ui = UIMgr::Current();
  // The flag is cleared as it is read, so the challenge list comes back once and the next call
  // opens the start screen.
  if (DataMgr::Instance->GetOpenedChallengeScene()) {
    DataMgr::Instance->SetOpenedChallengeScene(false);
    return ui.LoadUIRes("ChallengePanel", UIType::Panel).Stretch();
  }
  ui.HomeIsOpenAndNoVisible(true);
  StartPanel::Open().SetWaiting(!App::sCheckedPopDialogs());
}

void OpenWinPanel(std::function<void(Node&)> opened) {
  UIMgr::Current().Open("WinPanel", UIType::Panel, std::move(opened));
}

void OpenFailPanel(const Loss& loss) {
  // The loss is captured by value, since the panel may be ready only after the caller's reference
  // is gone.
  UIMgr::Current().Open<FailPanel>("FailPanel", UIType::Pop,
                                   [loss](FailPanel& panel) { panel.SetDes(loss.type, loss.revive, loss.target); });
}

void OpenItemPop(std::string_view key) {
  if (key == kRemoveCarPop && Lot::Current()->GetInParkCarList().empty()) {
    ToastUtils::Tips("已经没有可以移走的车了!");
    return;
  }
  if (!Lot::Current()->InPlay()) return;
  UIMgr::Current().Open(key, UIType::Pop);
  // Reached only when a pop was asked for; the early returns leave the display showing.
  LotDisplay::Current()->ShowSelf(false);
}

void OpenHumanCoinPanel() { UIMgr::Current().Open("HumanCoinPanel", UIType::Panel); }

}  // namespace Quarvel::LevelScreens
