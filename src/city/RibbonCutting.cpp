/*
 * Runs the celebration as a chain of loads, waits and callbacks. CutRibbon brings the scissors and
 * starts AfterCut, which adds balloons and, if the area is done, calls ShowArea. From there the
 * end of the zoom leads to CelebrateArea, and the end of the fireworks to CheckNewCity. m_mask is
 * held from ShowArea until CheckNewCity, so a new step in between has to keep the chain going or
 * taps stay blocked.
 */
#include "city/RibbonCutting.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/MyController.h"
#include "city/screens/BuildJumpScenePanel.h"
#include "city/signs/BalloonControl.h"
#include "city/signs/CutRibbonControl.h"
#include "core/Core.h"
#include "core/LaterDestroy.h"
#include "play/Ribbon.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr float kScissorsSeconds = 1.2f;
constexpr float kZoomSeconds = 1;
constexpr float kBounceGap = 0.2f;
constexpr float kFireworksSeconds = 5;

int AreaOf(int id) { return DataMgr::Instance->GetBuildDataById(id).areaId; }

}  // namespace

void RibbonCutting::CutRibbon(int id) {
  BuildItem& slot = BuildMgr::Current().GetBuildItem(id);
  ResMgr::AsyncLoad("db_scissors", slot, [this, &slot](const Ref<Template>& source) {
    SoundMgr::Instance->PlayGetAward();
    auto& scissors = Instantiate(source, GetNode()).Require<CutRibbonControl>();
    scissors.SetData(slot.GetNode());
    Start(AfterCut(scissors, slot.Id()));
  });
}

Routine RibbonCutting::AfterCut(Handle<CutRibbonControl> scissors, int id) {
  // Kept for the whole routine, because the scissors need the answer again after the wait.
  const bool areaDone = BuildMgr::Current().CheckSelfAreaFinalUnlock(id);
  if (areaDone) ShowArea(id);

  BuildItem& slot = BuildMgr::Current().GetBuildItem(id);
  UIMgr::Current().AsyncLoadUIRes(
      fmt::format("Balloom2DEffect{}", slot.GetData().buildLockType), UIType::Deep, slot,
      [&slot](Node& balloons) { balloons.Require<BalloonControl>().SetData(slot.GetNode()); });

  co_await Seconds(kScissorsSeconds);
  // A change of city meanwhile has taken the scissors with it.
  if (scissors) scissors->DestroySelf(areaDone);
}

void RibbonCutting::ShowArea(int id) {
  m_mask = Rewards::BlockInput();
  SoundMgr::Instance->PlayTableFull();
  MyController::Instance->MoveTo(DataMgr::Instance->GetAreaPos(AreaOf(id)));
  // The zoom's end drives the next step, not the glide's. A glide of 30 units takes 1.5 seconds,
  // so it is still running when the celebration begins after 1.
  MyController::Instance->CameraScale(kZoomSeconds, Owned(*this, [this, id] { CelebrateArea(id); }));
}

void RibbonCutting::CelebrateArea(int id) {
  BuildMgr::Current().NewProduceAreaPerson(AreaOf(id));
  // The bounces run beside the fireworks; neither waits for the other.
  Start(LineMove(BuildMgr::Current().AreaOtherScaleChange(id)));
  LightFireworks(DataMgr::Instance->GetAreaPos(AreaOf(id)));
}

// The list is taken by value so that the routine owns it across its waits, and it holds handles
// because an item may go meanwhile. A missing item still costs its gap: five entries put the
// ribbon 1 second after the start.
Routine RibbonCutting::LineMove(std::vector<Handle<BuildItem>> items) {
  for (const Handle<BuildItem>& item : items) {
    if (item) item->Start(item->LaterScaleEvent({}));
    co_await Seconds(kBounceGap);
  }
  Ribbon::Play([] { BuildMgr::Current().RefreshBuildItemForUp(); });
}

void RibbonCutting::LightFireworks(Vec3 place) {
  ResMgr::AsyncLoad("Build3DAreaFireEffectPre", *this, [this, place](const Ref<Template>& source) {
    Node& fireworks = Instantiate(source, BuildApp::instance->place());
    fireworks.SetLocalPosition(place);
    // Control comes back in CheckNewCity, and there just when no new city follows.
    BuildApp::DisableCameraControl();
    fireworks.Add<LaterDestroy>().SetLaterTime(kFireworksSeconds, Owned(*this, [this] { CheckNewCity(); }));
  });
}

void RibbonCutting::CheckNewCity() {
  const int newCity = DataMgr::Instance->CheckAndAddNewSceneId();
  // A negative id means that no city was added, and play goes on here.
  if (newCity < 0) {
    RemoveMask();
    BuildApp::EnableCameraControl();
    return;
  }
  // The mask stays on while the panel's template loads, so no tap gets in before the panel is
  // ready to show.
  ManualCache::Instance->LoadBuildSceneTemplate("BuildJumpScenePanel", *this, [=, this](const Ref<Template>& source) {
    RemoveMask();
    UIMgr::Current().Show<BuildJumpScenePanel>(source, UIType::Panel,
                                               [=](BuildJumpScenePanel& screen) { screen.SetAndBegin(newCity); });
  });
}

void RibbonCutting::RemoveMask() const {
  if (m_mask) m_mask->Destroy();
}

}  // namespace Quarvel
