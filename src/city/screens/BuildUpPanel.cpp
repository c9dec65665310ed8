/*
 * Sells a building's upgrade steps and shows each one. SetData fills the dialog from the saved
 * state; Up checks the coins, Pay stores the new state and tells the rest of the city, and AfterUp
 * plays the step and then either accepts the next tap or closes. isUp bars a second tap until
 * then. Close leaves at once if nothing was bought; otherwise it loads an effect for the state
 * reached, and ShowOnBuilding puts it on the building before the dialog goes.
 */
#include "city/screens/BuildUpPanel.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/screens/BuildMainPanel.h"
#include "core/Core.h"
#include "core/LaterDestroy.h"

namespace Quarvel {
namespace {

constexpr std::string_view kIconFolder = "Assets/Quarvel/GameRes/NormaleRes/UI/Build/buildings_thumbnail";
constexpr int kTypesPerIconSlot = 30;

/// The share of the bar that fills in a second.
constexpr float kFillSpeed = 0.75f;
constexpr float kGuidedCloseDelay = 0.2f;
constexpr float kEffectLifetime = 10;

constexpr Vec3 kIconStretch{0.8f, 1, 0.6f};
constexpr float kIconLeap = 70;
constexpr float kCircleGrowth = 3;
constexpr float arrowsUp = 60;
/// Seconds between the first arrow and the second, and between that and all the rest.
constexpr float arrowsAwait = 0.05f;
constexpr std::size_t kLastArrowWave = 2;

constexpr Vec3 kLeftFallen{-145, -70, 0};
constexpr Vec3 kRightFallen{140.5f, -71.7f, 0};
constexpr float kFallDegrees = 90;
constexpr float kFallenAlpha = 0.1f;

// The cast prevents a whole-number division, which would give 0 for each state below complete.
float Progress(int state) { return static_cast<float>(state) / kBuildComplete; }

}  // namespace

void BuildUpPanel::Bind(Fields& fields) {
  UIExtend::Excute(fields, "buildUpBtn", [this] { Up(); });
  UIExtend::Excute(fields, "closeBtn", [this] {
    if (!isUp) Close();
  });
  fields("Card", m_card);
  fields("Title", m_title);
  fields("need", need);
  fields("needObj", needObj);
  fields("noNeedObj", noNeedObj);
  fields("iconPar", iconPar);
  fields("levelDes", levelDes);
  fields("levelSlider", levelSlider);
  fields("leftTra", leftTra);
  fields("rightTra", rightTra);
  fields("arrowsTra", arrowsTra);
  fields("upCircleTra", upCircleTra);
}

int BuildUpPanel::GetState() const { return DataMgr::Instance->GetBuildStateById(id); }

const BuildData& BuildUpPanel::GetData() const { return DataMgr::Instance->GetBuildDataById(id); }

void BuildUpPanel::SetData(int buildId) {
  id = buildId;
  const int state = GetState();
  m_title->text = GetData().buildName;
  RefreshCoin(state);
  // Previews the stage that the next step will build, or the last one for a complete building.
  SetIcon(std::min(state + 1, kBuildComplete));
  ShowLevel(state);
  leftTra->SetActive(state == 0);
  rightTra->SetActive(state == 0);
}

void BuildUpPanel::OnFirstFrame() {
  // UpEffectMove reads this list by the arrow's own index, so it needs this frame to have run.
  for (const Handle<Node>& arrow : arrowsTra) rememberArrowsPos.push_back(arrow->LocalPosition());
  BuildApp::DisableCameraControl();
  UIExtend::PopIn(*m_card);
}

void BuildUpPanel::RefreshCoin(int state) const {
  if (state == kBuildComplete) return;
  // The entry at state is the price of going from state to state + 1.
  const int price = GetData().cost.at(state);
  need->text = std::to_string(price);
  needObj->SetActive(price != 0);
  noNeedObj->SetActive(price == 0);
}

void BuildUpPanel::ShowLevel(int state) const {
  levelDes->text = fmt::format("{}/{}", state, kBuildComplete);
  levelSlider->SetValue(Progress(state));
}

void BuildUpPanel::SetIcon(int stage) {
  const int type = GetData().buildType;
  // Type 45 at stage 2 gives slot_1/45_2.png, since 45 / 30 is 1 in whole numbers.
  const std::string path = fmt::format("{}/slot_{}/{}_{}.png", kIconFolder, type / kTypesPerIconSlot, type, stage);
  Log::Info("path:{}", path);
  ManualCache::Instance->LoadBuildSceneBuildUpSprite(path, *iconPar,
                                                     [this](const Ref<Sprite>& sprite) { iconPar->sprite = sprite; });
}

void BuildUpPanel::Up() {
  const int state = GetState();
  if (isUp || state == kBuildComplete) return;
  isUp = true;
  const int price = GetData().cost.at(state);
  if (DataMgr::Instance->GetCoin() < price) {
    BuildMainPanel::Instance->OpenFreeCoin();
    ToastUtils::Tips("金币不足");
    Close();
    return;
  }
  Pay(price, state + 1);
  Start(AfterUp(state + 1));
}

void BuildUpPanel::Pay(int price, int newState) {
  DataMgr& data = *DataMgr::Instance;
  ZRReport::UpgradeBuilding(id, newState, data.GetBuildPlaceName());
  // Coins and state are both stored before the calls below announce them.
  data.SetCoin(data.GetCoin() - price);
  data.SetBuildState(id, newState);
  DontDestroy::Instance->CoinChangeEvent();
  BuildMgr::Current().RefreshBuildItemForState(id, newState);
  haveUped = true;
}

Routine BuildUpPanel::AfterUp(int state) {
  const bool complete = state == kBuildComplete;
  complete ? SoundMgr::Instance->PlayFullBuildClick() : SoundMgr::Instance->PlayUpgradeClick();
  // The time follows the distance left on the bar: 0.3 of the bar takes 0.3 / 0.75 = 0.4 seconds.
  const float effectCostTime = (Progress(state) - levelSlider->Value()) / kFillSpeed;
  // Half the time goes up and half down, so the leap ends with the bar.
  Start(LaterSetIcon(effectCostTime / 2));
  RefreshCoin(state);
  // At state 1 the icon is already the right one, as SetData chose it at state 0; only the
  // hoarding has to fall.
  state == 1 ? OpenPlot(effectCostTime) : SetIcon(state);
  UpEffectMove(effectCostTime);
  const auto setFill = [this](float fill) { levelSlider->SetValue(fill); };
  co_await TweenValue(*this, levelSlider->Value(), Progress(state), effectCostTime, setFill).Eased(Ease::Linear);
  ShowLevel(state);

  if (upClose) co_await Seconds(kGuidedCloseDelay);
  if (upClose || complete) {
    Close();
  } else {
    // Only here do the buttons work again; Close keeps them deaf.
    isUp = false;
  }
}

Routine BuildUpPanel::LaterSetIcon(float time) {
  Node& icon = iconPar->GetNode();
  icon.ScaleTo(kIconStretch, time);
  co_await icon.LocalMoveBy(kUp * kIconLeap, time);
  icon.ScaleTo(1, time);
  icon.LocalMoveBy(kUp * -kIconLeap, time).Eased(Ease::InQuad);
}

void BuildUpPanel::UpEffectMove(float seconds) {
  const auto replay = [](const Handle<Node>& node) {
    // Delayed arrows finish after the bar and can still be moving when the next tap is allowed, so
    // their old tweens are stopped before a new run.
    node->StopTweens();
    node->SetActive(true);
    return [node] { node->SetActive(false); };
  };
  const Action hideCircle = replay(upCircleTra);
  upCircleTra->SetLocalScale(1);
  upCircleTra->ScaleTo(kCircleGrowth, seconds).Then(hideCircle);
  for (std::size_t i = 0; i < arrowsTra.size(); ++i) {
    const Action hideArrow = replay(arrowsTra[i]);
    // Arrows 0, 1, 2 and 3 wait 0, 0.05, 0.1 and 0.1 seconds.
    const float delay = arrowsAwait * static_cast<float>(std::min(i, kLastArrowWave));
    // LocalMoveBy is relative, so a run cut short would otherwise shift the start of the next.
    arrowsTra[i]->SetLocalPosition(rememberArrowsPos[i]);
    arrowsTra[i]->LocalMoveBy(kUp * arrowsUp, seconds).Delay(delay).Then(hideArrow);
  }
}

void BuildUpPanel::OpenPlot(float seconds) {
  const auto fall = [seconds](const Handle<Node>& half, float degrees, Vec3 place) {
    half->Require<Image>().FadeTo(kFallenAlpha, seconds);
    half->RotateBy(kForward * degrees, seconds);
    half->LocalMoveTo(place, seconds).Then([half] { half->Destroy(); });
  };
  fall(leftTra, kFallDegrees, kLeftFallen);
  fall(rightTra, -kFallDegrees, kRightFallen);
}

void BuildUpPanel::Close() {
  // The effect may take frames to load, and the dialog stays until then.
  isUp = true;
  if (!haveUped) {
    BuildApp::EnableCameraControl();
    GetNode().Destroy();
    return;
  }
  ResMgr::AsyncLoad(fmt::format("{}{}", BuildItem::kUpEffect, GetState()), *this,
                    [this](const Ref<Template>& effect) { ShowOnBuilding(effect); });
}

void BuildUpPanel::ShowOnBuilding(const Ref<Template>& effect) {
  SoundMgr::Instance->PlayBuildAppear();
  // The effect hangs on the building's node, so it outlives the dialog; it is set to last 10
  // seconds.
  Instantiate(effect, BuildMgr::Current().GetBuildItem(id).GetNode()).Add<LaterDestroy>().SetLaterTime(kEffectLifetime);
  // A complete building goes on to the ribbon instead, and the camera is not handed back here.
  GetState() == kBuildComplete ? BuildMainPanel::Instance->CutRibbon(id) : BuildApp::EnableCameraControl();
  GetNode().Destroy();
}

}  // namespace Quarvel
