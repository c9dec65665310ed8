/*
 * Brings the game to a chosen point of the city's progress and plays the usual moves there through
 * the driver. Progress is set through saved preferences before the start and through DataMgr once
 * the game runs, and the helpers wait for screens or for the camera rather than count frames.
 * Complete() builds on OpenDialog() and Upgrade(), and OpenDialog() on PanTo().
 */
#include "CityTest.h"

#include "engine/render/Camera.h"

namespace Quarvel {

CityTest::CityTest() {
  SetPref("LevelSign", kLateLevel);
  SetPref("CoinSign", kRich);
  SetPref("BuildUsedSign", 2);
  SetPref("BuildGuideSign", 2);
  SetPref("NewYearSignInNumsSign", DataMgr::kSignInDays);
}

void CityTest::StartAt(int id, int state) {
  StartInMainScene();
  // The states must be in place before the scene is entered. StartAt(57, 1) completes 1 to 56,
  // puts 57 at 1 and opens the city that 57 belongs to.
  for (int earlier = 1; earlier < id; ++earlier) Data().SetBuildState(earlier, kBuildComplete);
  Data().SetBuildState(id, state);
  Data().CheckAndAddNewSceneId();
  Data().SetBuildSceneId(Data().GetBuildDataById(id).belong);
  SceneMgr::Instance->ToBuildScene();
  WaitForScreen("BuildMainPanel");
  Data().GetBuildGuide() ? AwaitCamera() : Wait(1);
}

void CityTest::PressCityButton() {
  WaitUntil([] { return CanPress("StartBtn") && Driver::FindButton("StartBtn")->interactable; });
  Press("StartBtn");
  Wait(0.5);
  if (Shows("LevelGiftPanel")) Press("closeBtn");
  Wait(0.5);
  Press(Data().GetBuildUsed() ? "BuildBtn" : "Btn_GuideMask");
}

void CityTest::EnterCity() {
  PressCityButton();
  WaitForScreen("BuildFrontPanel");
  WaitForScreen("BuildLoadingPanel");
  WaitForScreen("BuildMainPanel");
}

void CityTest::AwaitCamera() {
  WaitUntil([] { return Eye().TakesTouches(); });
}

Vec2 CityTest::PointOf(int id) { return View::Flipped(Camera::Main()->WorldToScreen(Slot(id).GetNode().Position())); }

void CityTest::PanTo(int id) {
  constexpr float kNear = 4;
  constexpr float kPixelsPerUnit = 30;
  constexpr float kLongestDrag = 300;
  AwaitCamera();
  for (int drags = 0; drags < 60; ++drags) {
    const Vec3 way = Slot(id).GetNode().Position() - Eye().Focus();
    if (glm::length(way) < kNear) return;
    const Node& camera = Eye().GetNode();
    // The city follows the finger, so a building to the right needs a drag to the left. One 5
    // units to the right gives -150 pixels; one 20 units away gives -600, cut to -300 and made up
    // by later drags.
    const Vec2 drag = Vec2{-glm::dot(way, camera.Right()), glm::dot(way, camera.Forward())} * kPixelsPerUnit;
    Drive().Drag(kMiddle, kMiddle + glm::clamp(drag, -kLongestDrag, kLongestDrag), 2);
  }
  throw std::runtime_error(fmt::format("building {} is beyond the camera's reach", id));
}

void CityTest::OpenDialog(int id) {
  PanTo(id);
  Drive().Tap(PointOf(id));
  WaitForScreen("BuildUpPanel");
  Wait(UIExtend::kPopInSeconds);
}

void CityTest::Upgrade() {
  const std::string before = TextAt("levelSlider");
  Press("buildUpBtn");
  // The last step closes the dialog instead of changing the text, so either ends the wait. Asking
  // for the panel first keeps TextAt from looking into a closed one.
  WaitUntil([&] { return !Shows("BuildUpPanel") || TextAt("levelSlider") != before; });
}

void CityTest::Complete(int id) {
  OpenDialog(id);
  for (int state = Data().GetBuildStateById(id); state < kBuildComplete; ++state) Upgrade();
  WaitUntil([] { return !Shows("BuildUpPanel"); });
}

void CityTest::SitOutCelebration() {
  WaitUntil([] {
    Node& canvas = UIMgr::Current().UICanvas();
    return !canvas.Find("db_scissors") && !canvas.Find("HideMask") && !canvas.Find("BuildJumpScenePanel") &&
           Eye().TakesTouches();
  });
}

}  // namespace Quarvel
