/*
 * Sets up a city from the saved states and answers what its slots ask about each other. Init makes
 * a parent node, requests the ground, reads the tables, notes the complete buildings, creates the
 * slots, aims the camera and sends people walking. Slots call back through Current while they are
 * produced, so the set of complete buildings comes before them. Afterwards upgrades and coin
 * changes go through the Refresh methods and CoinInsteadSign, which work on the existing slots.
 */
#include "city/BuildMgr.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "city/MyController.h"
#include "city/life/BuildPackTrimControl.h"
#include "city/life/BuildTrimPatrol.h"
#include "city/screens/BuildMainPanel.h"
#include "core/Core.h"

namespace Quarvel {
namespace {

constexpr std::array<Vec2, 7> allOffsetUpSign{
    {{-125, 82}, {-298, 40}, {-297, 177}, {-180, 220}, {-550, 50}, {-300, 100}, {-390, 250}}};
/// What the camera shows of a finished Shenzhen, whose origin lies outside the town.
constexpr Vec3 kShenzhenView{22.4f, 0, 14.4f};
constexpr int kPersonModels = 25;

int GetState(int id) { return DataMgr::Instance->GetBuildStateById(id); }

/// Follows x where the ends differ in it, else z. The last step may be a short one.
void AddSteps(CityPath& path, Vec3 from, Vec3 to) {
  // A leg must run along x or z alone; if both differ, only x is followed. From x 2 to 4.5 it adds
  // 3, 4 and 4.5. The start is left out, so that joined legs do not repeat their corner, and equal
  // points add nothing.
  const int axis = from.x != to.x ? 0 : 2;
  for (Vec3 point = from; point[axis] != to[axis];) {
    point[axis] = glm::clamp(to[axis], point[axis] - 1, point[axis] + 1);
    path.push_back(point);
  }
}

}  // namespace

BuildMgr& BuildMgr::Current() { return BuildApp::instance->GetBuildMgr(); }

BuildMgr::BuildMgr() : nowSelectBuildScene(DataMgr::Instance->GetBuildSceneId()) {
  // The camera gets this city's range before Init moves it.
  MyController::Instance->UpdateRange(nowSelectBuildScene);
}

void BuildMgr::Init() {
  initPanelFinish = false;
  // Made first, because Load uses this node as the owner of each request.
  buildAllParInsTra = BuildApp::instance->place().AddChild("AllBuildPar");
  CreateGround();
  GetBuildDataByScene();
}

void BuildMgr::CloseNowSceneBuilds() const { BuildApp::instance->place().DestroyChildren(); }

void BuildMgr::Load(std::string_view key, OnLoaded<Template> loaded) const {
  ManualCache::Instance->LoadBuildSceneTemplate(key, *buildAllParInsTra, std::move(loaded));
}

void BuildMgr::CreateGround() const {
  Load(fmt::format("BuildInScene{}", nowSelectBuildScene),
       [](const Ref<Template>& source) { Instantiate(source, BuildApp::instance->place()); });
}

void BuildMgr::GetBuildDataByScene() {
  const DataMgr& data = *DataMgr::Instance;
  const std::vector<int> ids = data.GetSceneBuildList(nowSelectBuildScene);
  nowUnlockArea = data.GetAllActiveArea();
  areaIdsDic = data.GetNowSceneIdAndArea();
  // Must precede the slots: otherwise a building listed ahead of its complete prerequisite would
  // be shown as locked.
  ToGetCompletelyBuildId(ids);
  ProduceBaseParent(ids);
}

void BuildMgr::ToGetCompletelyBuildId(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (GetState(id) == kBuildComplete) AddUnlockId(id);
  }
}

void BuildMgr::ProduceBaseParent(const std::vector<int>& ids) {
  Load(fmt::format("CitySceneEnv{}", nowSelectBuildScene), [this](const Ref<Template>& source) {
    nowSceneObj = Instantiate(source, *buildAllParInsTra);
    initPanelFinish = true;
    if (BuildMainPanel::Instance) BuildMainPanel::Instance->ResetTitle();
  });
  for (const int id : ids) {
    auto& slot = buildAllParInsTra->AddChild(fmt::format("BuildPar{}", id)).Add<BuildItem>();
    // Registered before it is produced, so the slot can already be found by its id.
    nowBuildUseObjDic[id] = m_slots.emplace_back(slot);
    slot.SetIdThenProduce(id);
  }
  GetNextUnlockBuildId();
  ProduceAreaPerson();
}

void BuildMgr::GetNextUnlockBuildId() const {
  // The first building that is begun but not complete attracts the camera: with saved states 0, 2
  // and 1 it is the second.
  const auto begun = std::ranges::find_if(m_slots, [](const Handle<BuildItem>& slot) {
    return GetState(slot->Id()) > 0 && GetState(slot->Id()) < kBuildComplete;
  });
  // With none begun, the player model's queue decides, raised to at least 1. An id that this city
  // lacks leads to the general view below.
  const int id = begun != m_slots.end() ? (*begun)->Id() : std::max(DataMgr::Instance->GetNewQueueId(), 1);

  MyController& camera = *MyController::Instance;
  if (nowBuildUseObjDic.contains(id)) {
    camera.SetControl(true);
    camera.MoveTo(GetBuildItem(id).GetNode().Position());
  } else {
    camera.MoveTo(CityId{nowSelectBuildScene} == CityId::Shenzhen ? kShenzhenView : Vec3{0});
  }
}

void BuildMgr::RefreshBuildItemForState(int id, int state) const { GetBuildItem(id).SetNewState(state); }

void BuildMgr::RefreshBuildItemForUp() const {
  Handle<BuildItem> first;
  for (const Handle<BuildItem>& slot : m_slots) {
    // The call stands left of the test for first, and the loop does not break, because each slot
    // has to be tried; the other way round, only one plot would open.
    if (slot->SingleCheckFrontId() && !first) first = slot;
  }
  // With no plot newly open, the camera still goes on to one that waits to be built, which may lie out of view.
  if (!first) {
    const auto waiting = std::ranges::find_if(m_slots, [](const Handle<BuildItem>& slot) {
      return slot->ShownState() >= 0 && slot->ShownState() < kBuildComplete;
    });
    if (waiting != m_slots.end()) first = *waiting;
  }
  if (first) MyController::Instance->MoveTo(first->GetNode().Position());
}

void BuildMgr::CoinInsteadSign() const {
  for (const Handle<BuildItem>& slot : m_slots) slot->RefreshUpSignState();
}

bool BuildMgr::CheckSelfAreaFinalUnlock(int id) const {
  // The building itself is not looked at, and one that is alone in its area passes, as the list is
  // then empty.
  return std::ranges::all_of(AreaOtherScaleChange(id),
                             [](const Handle<BuildItem>& slot) { return GetState(slot->Id()) == kBuildComplete; });
}

std::vector<Handle<BuildItem>> BuildMgr::AreaOtherScaleChange(int id) const {
  std::vector<Handle<BuildItem>> others;
  for (const Handle<BuildItem>& slot : m_slots) {
    // Both lookups throw for an id that the area table lacks.
    if (slot->Id() != id && areaIdsDic.at(slot->Id()) == areaIdsDic.at(id)) others.push_back(slot);
  }
  return others;
}

const std::map<int, std::vector<CityPath>>& BuildMgr::PathDict() const {
  const auto& paths = CityRoutes::Of(nowSelectBuildScene).PathDict;
  if (paths.empty()) Log::Error("当前场景还未设置区域运动人");
  return paths;
}

void BuildMgr::ProduceAreaPerson() const {
  for (const auto& [area, paths] : PathDict()) {
    // The set is a snapshot from Init, so an area finished later gets its people through
    // NewProduceAreaPerson.
    if (!nowUnlockArea.contains(area)) ProduceAndMove(paths);
  }
}

void BuildMgr::NewProduceAreaPerson(int area) const {
  const auto& areas = PathDict();
  if (areas.contains(area)) ProduceAndMove(areas.at(area));
}

void BuildMgr::ProduceAndMove(const std::vector<CityPath>& paths) const {
  for (const CityPath& path : AutoFillPos(paths)) {
    // The path is captured by value: the filled paths are gone after the loop, while the model may
    // arrive later.
    Load(fmt::format("PackTrimPerson{}", Rng().Int(1, kPersonModels)), [this, path](const Ref<Template>& source) {
      Node& person = Instantiate(source, *buildAllParInsTra);
      person.Require<BuildPackTrimControl>().SetEnabled(false);
      person.SetPosition(path.front());
      person.Add<BuildTrimPatrol>().BeginPatrol(path);
    });
  }
}

// Types count from 1: type 1 gives {-125, 82}, type 7 the last entry, and 0 or 8 throws.
Vec2 BuildMgr::GetOffSet(int type) { return allOffsetUpSign.at(type - 1); }

std::vector<CityPath> BuildMgr::AutoFillPos(const std::vector<CityPath>& paths) {
  std::vector<CityPath> filled;
  for (const CityPath& corners : paths) {
    // Begins with the first corner, which AddSteps leaves out, and throws for a path without
    // corners. In x and z, the corners (0,0), (2,0), (2,1) become (0,0), (1,0), (2,0), (2,1).
    CityPath& path = filled.emplace_back(1, corners.at(0));
    for (std::size_t i = 1; i < corners.size(); ++i) AddSteps(path, corners[i - 1], corners[i]);
  }
  return filled;
}

int BuildMgr::GetAddType(Vec3 first, Vec3 second) {
  // A difference in x decides before z is looked at: (3,9) against (1,0) gives 1. Equal points
  // give 4.
  if (first.x != second.x) return first.x > second.x ? 1 : 2;
  return first.z > second.z ? 3 : 4;
}

}  // namespace Quarvel
