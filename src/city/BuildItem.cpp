/*
 * Turns a building's saved state into what stands on its slot, and a tap into a tip or the upgrade
 * dialog. FromStateProduce is the one way to a new look: it drops the loads of the old state, then
 * requests a plot or a model, and the sign follows. Signs are replaced on their own when the
 * balance changes what they say. Taps run through BeClicked, which plays an animation and opens
 * the dialog only if no later tap or screen has come in between. That check uses a record shared
 * by all slots.
 */
#include "city/BuildItem.h"

#include "city/BuildMgr.h"
#include "city/screens/BuildUpPanel.h"
#include "city/signs/BuildExpress.h"
#include "city/signs/UpSignControl.h"
#include "core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Quarvel {
namespace {

constexpr float kSlotHeight = 0.1f;
constexpr float kTapReach = 300;
constexpr int kBubbleLooks = 5;

struct Squash {
  float height;
  float seconds;
};
// Flattened to 0.7, stretched to 1.2, then back to full height, in about a third of a second; the
// dialog of a tapped building waits that long.
constexpr Squash kSquash[] = {{0.7f, 0.1f}, {1.2f, 0.166f}, {1, 0.066f}};

constexpr float moveDownUpY = -0.7f;
constexpr float moveDownUpChangeTime = 0.2f;
constexpr float moveUpDownY1 = 0.5f;
constexpr float moveUpDownY2 = 0.3f;
constexpr float moveUpDownChangeTime = 0.25f;

/// One guard for all slots, so that two quick taps cannot open two dialogs.
struct SlotTaps {
  PQDC s_pqdc;
  int taps = 0;
  /// The tap whose dialog has not opened yet, or 0.
  int waiting = 0;
};

}  // namespace

Node* BuildItem::TapAt(Vec2 screenPoint) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), kTapReach);
  if (!hit) return nullptr;
  Node& met = hit->collider->GetNode();
  // The tagged collider sits on a child of the slot, so its parent must hold the BuildItem.
  if (met.tag == "Build") met.Parent()->Require<BuildItem>().BeClicked();
  return &met;
}

const BuildData& BuildItem::GetData() const { return DataMgr::Instance->GetBuildDataById(id); }

void BuildItem::SetIdThenProduce(int buildId) {
  id = buildId;
  ProduceSelf();
}

void BuildItem::ProduceSelf() {
  // The table's buildPosY is the z of the ground plane, not a height.
  GetNode().SetLocalPosition({GetData().buildPosX, kSlotHeight, GetData().buildPosY});
  // The saved state counts only while both gates are open. CheckFrontId reads BuildMgr's set of
  // complete buildings, which therefore has to be filled before slots are produced.
  state = CheckLevel() && CheckFrontId() ? DataMgr::Instance->GetBuildStateById(id) : kLocked;
  FromStateProduce(false);
}

// The exchange stores the new state before anything is produced, and yields true only for a real
// change, so setting the same state again plays no completion animation.
void BuildItem::SetNewState(int newState) { FromStateProduce(std::exchange(state, newState) != newState); }

bool BuildItem::SingleCheckFrontId() {
  if (state != kLocked || !CheckLevel() || !CheckFrontId()) return false;
  ProduceSelf();
  return true;
}

// Strictly less: with needLevel 10 the gate is closed at level 10 and opens at 11, in line with
// the tip in ExplainLock that asks for level 10 to be passed.
bool BuildItem::CheckLevel() const { return GetData().needLevel < DataMgr::Instance->GetLevel(); }

bool BuildItem::CheckFrontId() const {
  // An empty list passes, and so does a 0, which BuildMgr keeps in its set from the start.
  return std::ranges::all_of(GetData().needUnlockIds, [](int need) { return BuildMgr::Current().CheckHaveSets(need); });
}

// The cost is indexed by the state being left, so 0 gives the price of the first stage. It must
// not be asked for a locked slot, whose -1 is no index, nor for a complete one, which has no next
// step.
bool BuildItem::CanAfford() const { return DataMgr::Instance->GetCoin() >= GetData().cost.at(state); }

void BuildItem::FromStateProduce(bool downToUp) {
  // Replaced before any request, because Load and ProduceUpSign make this object the owner of
  // theirs.
  m_showing.emplace();
  // Cleared so that a balance change does not bring a sign to a slot that is now locked or
  // complete.
  m_signSaysAffordable.reset();
  if (state < kLocked || state > kBuildComplete) {
    Log::Error("建筑{}出现错误状态", GetNode().name);
  } else if (state <= 0) {
    ProducePlot();
  } else {
    ProduceBuilding(downToUp);
  }
}

void BuildItem::Load(std::string_view key, OnLoaded<Template> loaded) const {
  ManualCache::Instance->LoadBuildSceneTemplate(key, *m_showing, Owned(*this, std::move(loaded)));
}

void BuildItem::ProducePlot() {
  DestroyBuild();
  Load(fmt::format("PackUnlockFloor_{}", GetData().buildLockType), [this](const Ref<Template>& source) {
    Instantiate(source, GetNode()).At("LockObj").SetActive(state == kLocked);
  });
  if (state != kLocked) ProduceWaitingSign();
}

// The old sign stays until the new one has come, and the plot under it stays put.
void BuildItem::ProduceWaitingSign() {
  // Noted at the request, not on arrival, so a balance change during the load is compared with the
  // sign that is on its way.
  m_signSaysAffordable = CanAfford();
  Load(*m_signSaysAffordable ? "PackBuildWaitCan" : "PackBuildWaitCannot", [this](const Ref<Template>& source) {
    if (lockSign) lockSign->Destroy();
    lockSign = Instantiate(source, GetNode());
  });
}

void BuildItem::ProduceBuilding(bool downToUp) {
  // The first stage clears the plot and its waiting sign at once. Later stages keep the old model
  // standing until Swap has the new one.
  if (state == 1) DestroyBuild();
  const bool complete = state == kBuildComplete;
  if (complete) {
    DestroyUpSign();
    // Entered before the model loads, so that slots which need this building can open right after
    // the upgrade.
    BuildMgr::Current().AddUnlockId(id);
  }
  Load(fmt::format("PackBuild{}_{}", GetData().buildType, state), [=, this](const Ref<Template>& model) {
    // Only an upgrade to the last stage with an old model still standing lifts its top first. When
    // a city is built, downToUp is false and the model simply appears.
    if (downToUp && complete && activeObj) {
      Start(LaterUpEvent([this, model] { Swap(model); }));
    } else {
      Swap(model);
    }
  });
}

void BuildItem::Swap(const Ref<Template>& model) {
  DestroyBuild();
  activeObj = Instantiate(model, GetNode());
  // The old sign stays up until the new one has come, so that it does not flicker.
  if (signObj) Log::Info("销毁");
  ProduceUpSign();
}

// The completion effect starts before the last model is swapped in, and takes itself away.
void BuildItem::DestroyBuild() {
  const std::string completionEffect = fmt::format("{}{}", kUpEffect, kBuildComplete);
  for (Node* child : GetNode().Children()) {
    if (!child->name.starts_with(completionEffect)) child->Destroy();
  }
}

void BuildItem::DestroyUpSign() {
  if (signObj) signObj->Destroy();
}

void BuildItem::ProduceUpSign() {
  if (state == kBuildComplete) return;
  m_signSaysAffordable = CanAfford();
  const auto hang = Owned(*this, [this](Node& sign) {
    // The sign hangs in the UI and not under the slot, so DestroyBuild does not reach it and it
    // has to be removed by itself.
    DestroyUpSign();
    signObj = sign;
    sign.Add<UpSignControl>().StartMove(GetNode(), BuildMgr::GetOffSet(GetData().buildLockType));
  });
  UIMgr::Current().AsyncLoadUIPopRes(*m_signSaysAffordable ? "UpSignCan" : "UpSignCannot", UIType::Deep, *m_showing,
                                     hang);
}

void BuildItem::RefreshUpSignState() {
  // At a cost of 100, a fall from 120 to 110 coins changes nothing, while a fall to 90 swaps the
  // sign.
  if (!m_signSaysAffordable || *m_signSaysAffordable == CanAfford()) return;
  state == 0 ? ProduceWaitingSign() : ProduceUpSign();
}

void BuildItem::BeClicked() {
  if (state < kLocked || state > kBuildComplete) return Log::Error("该检测状态逻辑未设置");
  // A complete building skips the guard, since it opens no dialog; its own animation flag holds
  // back repeated taps.
  if (state != kBuildComplete && PerRun<SlotTaps>().s_pqdc.PreventQuickTwiceClick()) return;
  if (state == kLocked) return ExplainLock();
  if (nowScaleEvent) return;
  if (state == kBuildComplete) return Boast();

  SlotTaps& taps = PerRun<SlotTaps>();
  // Numbers start at 1, so 0 can mean none. If tap 3 is waiting and tap 4 lands on another slot,
  // tap 3 finds 4 here and gives up.
  taps.waiting = ++taps.taps;
  const Action openDialog = [this, tap = taps.waiting] { OpenDialog(tap); };
  Start(state == 0 ? LaterMoveEvent(openDialog) : LaterScaleEvent(openDialog));
}

void BuildItem::DropWaitingTap() { PerRun<SlotTaps>().waiting = 0; }

// The dialog comes after the tap's animation, and maybe a frame or two of loading: time enough for a finger to open
// another screen, which then keeps the city to itself.
void BuildItem::OpenDialog(int tap) {
  if (PerRun<SlotTaps>().waiting != tap) return;
  ResMgr::AsyncLoad("BuildUpPanel", *this, [this, tap](const Ref<Template>& source) {
    SlotTaps& taps = PerRun<SlotTaps>();
    // Asked again, since another tap or screen may have come during the load.
    if (taps.waiting != tap) return;
    taps.waiting = 0;
    UIMgr::Current().Show<BuildUpPanel>(source, UIType::Panel, [this](BuildUpPanel& dialog) { dialog.SetData(id); });
  });
}

// The gates are asked afresh, the level first; if both have opened since the slot was shown, no
// tip appears.
void BuildItem::ExplainLock() const {
  if (!CheckLevel()) {
    ToastUtils::Tips(fmt::format("需要通过{}关后解锁", GetData().needLevel));
  } else if (!CheckFrontId()) {
    ToastUtils::Tips("前置建筑未解锁");
  }
}

void BuildItem::Boast() {
  Start(LaterScaleEvent({}));
  ToastUtils::Tips("该建筑已经达到最大等级");
  const int look = Rng().Int(1, kBubbleLooks);
  ShowExpress(look, Rng().Chance(0.5f));
}

void BuildItem::ShowExpress(int expressName, bool left) {
  UIMgr::Current().AsyncLoadUIRes(
      fmt::format("MaxLevelExpress{}{}", left ? "Left" : "Right", expressName), UIType::Deep, *this,
      [this, left](Node& bubble) { bubble.Require<BuildExpress>().StartMove(GetNode(), left); });
}

// The animations wait by the clock, since what they move may be replaced meanwhile.

Routine BuildItem::LaterMoveEvent(Action then) {
  SoundMgr::Instance->PlayZeroClick();
  // A sign that the balance changes meanwhile comes at rest.
  const Handle<Node> sign = lockSign;
  for (const float rise : {moveDownUpY, -moveDownUpY}) {
    if (sign) sign->LocalMoveBy(kUp * rise, moveDownUpChangeTime);
    co_await Seconds(moveDownUpChangeTime);
  }
  then();
}

Routine BuildItem::LaterScaleEvent(Action then) {
  SoundMgr::Instance->PlayZeroClick();
  nowScaleEvent = true;
  for (const Squash& squash : kSquash) {
    if (activeObj) activeObj->ScaleTo({1, squash.height, 1}, squash.seconds);
    co_await Seconds(squash.seconds);
  }
  // Runs before the flag falls, so a tap from within it would still be ignored.
  if (then) then();
  nowScaleEvent = false;
}

Routine BuildItem::LaterUpEvent(Action then) {
  nowScaleEvent = true;
  // The state is already the new one while the old model still stands: on reaching state 3, the
  // part to lift is the one ending in _2.
  const Handle<Node> top = activeObj->Find(fmt::format("build{}_{}", GetData().buildType, state - 1));
  // The top ends 0.2 above where it began, which does not last, as the swap follows at once.
  // Without such a part the wait is the same.
  for (const float rise : {moveUpDownY1, -moveUpDownY2}) {
    if (top) top->MoveBy(kUp * rise, moveUpDownChangeTime);
    co_await Seconds(moveUpDownChangeTime);
  }
  then();
  nowScaleEvent = false;
}

}  // namespace Quarvel
