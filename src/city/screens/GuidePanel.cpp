/*
 * Leads a new player through the first building in three steps. OnCreate sets up the steps, and
 * RefreshGuide, on the first frame and at each ShowNewGuideEvent, takes the next one and shows its
 * text, while LayOut places the hole, the finger and the close button. If the first building
 * cannot be started, the guide jumps to the last step, the only one that can be closed. Close
 * records the guide as done and frees the camera.
 */
#include "city/screens/GuidePanel.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/screens/BuildMainPanel.h"
#include "city/screens/BuildUpPanel.h"
#include "core/Core.h"
#include "screens/guide/PenetrateMask.h"

namespace Quarvel {
namespace {

constexpr int kFirstBuilding = 1;
constexpr float kPadLift = 120;
constexpr float kReturnHintDelay = 8;

const std::string kPraise = "非常好！\r\n为您感到骄傲，我的市长！\r\n";
const std::string kGoEarn = "让我们去游戏中赚取更多的金币来建造你的城市吧！";

void OpenFirstBuilding() {
  UIMgr::Current().Open<BuildUpPanel>("BuildUpPanel", UIType::Panel, [](BuildUpPanel& dialog) {
    // The guide needs just one step, after which the dialog closes itself.
    dialog.SetUpClose();
    dialog.SetData(kFirstBuilding);
  });
}

bool FirstBuildingBegun() { return DataMgr::Instance->GetBuildStateById(kFirstBuilding) > 0; }

bool CanBeginFirstBuilding() {
  // Returning here keeps the slot lookup below to this one city.
  if (FirstBuildingBegun() || CityId{DataMgr::Instance->GetBuildSceneId()} != CityId::Shanghai) return false;
  const BuildItem& slot = BuildMgr::Current().GetBuildItem(kFirstBuilding);
  return slot.ShownState() != BuildItem::kLocked && slot.GetData().cost.at(0) <= DataMgr::Instance->GetCoin();
}

}  // namespace

void GuidePanel::Bind(Fields& fields) {
  Guide::Bind(fields);
  fields("introduceObj", introduceObj);
  fields("introduceText", introduceText);
  fields("closeBtn", closeBtn);
  UIExtend::Excute(closeBtn->Require<Button>(), *this, [this] { Close(); });
}

void GuidePanel::OnCreate() {
  guideDatas = {
      {1,
       true,
       "市长！欢迎来到您的城市，让我们建造第一座建筑吧！",
       45,
       {30, 50},
       {105, 105},
       {58, 10},
       false,
       OpenFirstBuilding},
      {2, true, "点击\"升级\"按钮建造吧！", 45, {0, -235}, {295, 95}, {138, -280}, false, {}},
      {3, true, kPraise + kGoEarn, 35, {0, -520}, {240, 80}, {90, -570}, true, {}},
  };
  // Taken before LayOut first moves the button. Each lift is added to this place and not to the
  // latest one, so repeated layouts do not add up.
  m_closeAt = closeBtn->AnchoredPosition();
  EventMgr::Instance().AddListener(EventType::ShowNewGuideEvent, *this, [this] { RefreshGuide(); });
}

void GuidePanel::OnFirstFrame() {
  BuildApp::DisableCameraControl();
  if (!CanBeginFirstBuilding()) SkipToLastStep();
  RefreshGuide();
}

void GuidePanel::OnLateFrame() {
  if (MyUtils::IsPad() != m_laidOutForTablet) LayOut();
}

// For a player who quit after paying, or who cannot pay: only the way out is left to show.
void GuidePanel::SkipToLastStep() {
  if (!FirstBuildingBegun()) guideDatas.back().introduceText = kGoEarn;
  const int last = static_cast<int>(guideDatas.size()) - 1;
  // One before the last, as RefreshGuide starts by asking for NextStep: with three steps, last is
  // 2 and guideIndex 1.
  guideIndex = last - 1;
  clickTra->Require<PenetrateMask>().index = last;
}

void GuidePanel::RefreshGuide() {
  const GuideData* step = NextStep();
  if (!step) return;
  introduceObj->SetActive(step->introduce);
  introduceText->size = static_cast<float>(step->fontsize);
  introduceText->text = step->introduceText;
  closeBtn->SetActive(step->canClose);
  LayOut();
}

// A tablet's screen is short for its width: the close button would fall off its foot, so it stands higher there, and
// the hole and the finger of the step that points at it go with it.
void GuidePanel::LayOut() {
  m_laidOutForTablet = MyUtils::IsPad();
  const Vec2 lift{0, m_laidOutForTablet ? kPadLift : 0};
  closeBtn->SetAnchoredPosition(m_closeAt + lift);
  const GuideData* step = Shown();
  if (!step) return;
  // On a tablet the last step's hole goes from -520 to -400 and its finger from -570 to -450; the
  // other steps stay put.
  const Vec2 stepLift = step->canClose ? lift : Vec2{0};
  PointAt(step->clickPos + stepLift, step->clickArea, step->fingerPos + stepLift);
}

void GuidePanel::Close() {
  BuildApp::EnableCameraControl();
  DataMgr::Instance->SetBuildGuide(true);
  // The timer runs on the main panel because this one is destroyed at once.
  BuildMainPanel::Instance->After(kReturnHintDelay, [] { BuildMainPanel::Instance->SetReturnGuide(); });
  GetNode().Destroy();
}

}  // namespace Quarvel
