// The builder and rule keeper of one city: its ground, its surroundings, a slot for each building, and the people of
// its finished areas. A change of city makes a new one. The saved states are the player model's.
#pragma once

#include <set>

#include "city/CityRoutes.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class BuildItem;

class BuildMgr {
 public:
  /// That of the running city scene.
  static BuildMgr& Current();

  /// For the player model's current city. Throws when the camera has no range for it.
  BuildMgr();
  BuildMgr(const BuildMgr&) = delete;
  BuildMgr& operator=(const BuildMgr&) = delete;

  void Init();
  /// Destroys all that stands in the scene's "Place", cars and birds too.
  void CloseNowSceneBuilds() const;
  /// The surroundings have arrived.
  bool GetPanelFinish() const { return initPanelFinish; }
  Node* GetNowSceneObj() const { return nowSceneObj.Get(); }

  /// Throws for a building of another city.
  BuildItem& GetBuildItem(int id) const { return *nowBuildUseObjDic.at(id); }
  /// In the table's order.
  const std::vector<Handle<BuildItem>>& Slots() const { return m_slots; }

  /// The complete buildings; 0, which stands for no prerequisite, is always one.
  void AddUnlockId(int id) { haveSets.insert(id); }
  bool CheckHaveSets(int id) const { return haveSets.contains(id); }

  void RefreshBuildItemForState(int id, int state) const;
  /// Opens every locked slot whose gates allow it, and moves the camera to the first of them, or else to the first
  /// slot that is open and not yet complete.
  void RefreshBuildItemForUp() const;
  /// Fits the signs to a new coin balance. The scene runs it after every change of the balance.
  void CoinInsteadSign() const;

  /// Every other building of that building's area is complete.
  bool CheckSelfAreaFinalUnlock(int id) const;
  /// The other slots of that building's area.
  std::vector<Handle<BuildItem>> AreaOtherScaleChange(int id) const;
  void NewProduceAreaPerson(int area) const;

  /// Where the upgrade sign hangs, in canvas units from the slot, by `BuildData::buildLockType`.
  static Vec2 GetOffSet(int type);
  /// Fills paths of corners up with steps of one unit.
  static std::vector<CityPath> AutoFillPos(const std::vector<CityPath>& paths);
  /// The side of `second` on which `first` lies: 1 +x, 2 -x, 3 +z, 4 any other.
  static int GetAddType(Vec3 first, Vec3 second);

 private:
  void CreateGround() const;
  void GetBuildDataByScene();
  void ToGetCompletelyBuildId(const std::vector<int>& ids);
  void ProduceBaseParent(const std::vector<int>& ids);
  void GetNextUnlockBuildId() const;
  const std::map<int, std::vector<CityPath>>& PathDict() const;
  void ProduceAreaPerson() const;
  void ProduceAndMove(const std::vector<CityPath>& paths) const;
  /// The request ends with this city.
  void Load(std::string_view key, std::function<void(const Ref<Template>&)> loaded) const;

  int nowSelectBuildScene;
  Handle<Node> nowSceneObj;
  std::map<int, Handle<BuildItem>> nowBuildUseObjDic;
  std::vector<Handle<BuildItem>> m_slots;
  std::set<int> haveSets{0};
  std::map<int, int> areaIdsDic;
  /// The areas that were unfinished when the city was built.
  std::set<int> nowUnlockArea;
  Handle<Node> buildAllParInsTra;
  bool initPanelFinish = false;
};

}  // namespace Quarvel
