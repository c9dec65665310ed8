// The assets of the manual list (assets/tables/manual.xml), which are loaded and released in sets: the current car
// skin, the current terrain, and what each scene has asked for.
//
// Every callback comes at once when all is loaded already, else in a later frame if `owner` lives.
#pragma once

#include "core/AssetRefMgrString.h"
#include "core/ResAddressList.h"

namespace Quarvel {

class ManualCache : public Component {
 public:
  static inline Handle<ManualCache> Instance;

  /// "Car{n}_0" to "Car{n}_6".
  static constexpr int kCarPaints = 7;

  /// The address of a short name. Throws for an unknown one.
  const std::string& GetResKey(std::string_view name) const;
  /// An asset of a set that is loaded. Throws otherwise.
  Ref<Template> SyncGet(std::string_view key) const;
  Ref<Material> SyncGetMat(std::string_view key) const;

  /// With n = `carIndex` + 1: "PackBigCar{n}", "PackMidCar{n}", "PackSmallCar{n}" and the paints.
  static std::vector<std::string> GetCarResKeys(int carIndex);
  /// The road pieces, sides and grounds of a terrain word.
  static std::vector<std::string> GetTerrainSceneRes(const std::string& type);

  /// Makes a set the loaded one; the one before is released after the callback. What is missing from the set is
  /// logged, and the callback comes all the same.
  void LoadCarRes(int carIndex, const Object& owner, Action callback);
  void LoadTerrainScene(const std::string& type, const Object& owner, Action callback);

  /// A scene's templates, kept until its set is released. After a failed load there is no callback.
  void LoadMainSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback);
  void LoadBuildSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback);
  void LoadHrdSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback);
  /// A building's picture, by its address.
  void LoadBuildSceneBuildUpSprite(const std::string& key, const Object& owner, OnLoaded<Sprite> callback);
  void ReleaseMainSceneRes() { ReleaseAll(_mainKeys); }
  void ReleaseBuildSceneRes() { ReleaseAll(_buildKeys); }
  void ReleaseHrdSceneRes() { ReleaseAll(_hrdKeys); }

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  using Addresses = std::set<std::string>;

  /// The cars or the terrain: one skin's assets at a time.
  struct SkinSet {
    Addresses held;
    Addresses wanted;
    int loadsInFlight = 0;
  };

  void Swap(SkinSet& set, const std::vector<std::string>& names, Action callback);
  static void ReleaseUnwanted(SkinSet& set);
  static void ReleaseAll(Addresses& addresses);

  template <class T>
  static void LoadInto(Addresses& set, const std::string& address, const Object& owner, OnLoaded<T> callback) {
    set.insert(address);
    AssetRefMgrString::Instance->Get<T>(address, owner, std::move(callback));
  }

  std::string m_resManualTextAsset;
  ResAddressList m_dict;
  SkinSet m_cars;
  SkinSet m_terrain;
  Addresses _mainKeys;
  Addresses _buildKeys;
  Addresses _hrdKeys;
};

}  // namespace Quarvel
