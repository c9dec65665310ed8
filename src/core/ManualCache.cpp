/*
 * Translates short names into addresses and has `AssetRefMgrString` load, look up or release them.
 * Car and terrain skins are exchanged through `Swap`, which lets go of the old skin only after the
 * new one has answered. The scene loaders pass a separate address set for each kind of scene, and
 * `ReleaseAll` empties such a set.
 */
#include "core/ManualCache.h"

#include "engine/scene/Fields.h"
#include "host/DontDestroy.h"

namespace Quarvel {

void ManualCache::Bind(Fields& fields) { fields("m_resManualTextAsset", m_resManualTextAsset); }

void ManualCache::OnCreate() {
  Instance = this;
  m_dict = ResAddressList::Load(m_resManualTextAsset);
}

const std::string& ManualCache::GetResKey(std::string_view name) const {
  if (const std::string* address = m_dict.Find(name)) return *address;
  if (DontDestroy::sDebug()) Log::Error("====> 资源名字 {} 错误!", name);
  throw AssetError(fmt::format("{}: there is no entry \"{}\"", m_resManualTextAsset, name));
}

Ref<Template> ManualCache::SyncGet(std::string_view key) const {
  return AssetRefMgrString::Instance->SyncGetRes<Template>(GetResKey(key));
}

Ref<Material> ManualCache::SyncGetMat(std::string_view key) const {
  return AssetRefMgrString::Instance->SyncGetRes<Material>(GetResKey(key));
}

std::vector<std::string> ManualCache::GetCarResKeys(int carIndex) {
  // Names count from 1 but paints from 0: `carIndex` 0 gives PackBigCar1, PackMidCar1,
  // PackSmallCar1, then Car1_0, Car1_1 and so on, up to `kCarPaints` paints.
  const int number = carIndex + 1;
  std::vector<std::string> names;
  for (const char* size : {"Big", "Mid", "Small"}) names.push_back(fmt::format("Pack{}Car{}", size, number));
  for (int paint = 0; paint < kCarPaints; ++paint) names.push_back(fmt::format("Car{}_{}", number, paint));
  return names;
}

std::vector<std::string> ManualCache::GetTerrainSceneRes(const std::string& type) {
  std::vector<std::string> names;
  for (const char* piece : {"PackRoadBendLeftDown", "PackRoadBendRightDown", "PackRoadBendRightTop",
                            "PackRoadStraightHor", "PackRoadStraightVer", "Down", "Left", "Top", "Ground"}) {
    names.push_back(type + piece);
  }
  // Here the type stands inside the name, not in front as for the pieces above.
  names.push_back("Pack" + type + "ParkGround");
  return names;
}

void ManualCache::LoadCarRes(int carIndex, const Object& owner, Action callback) {
  Swap(m_cars, GetCarResKeys(carIndex), Owned(owner, std::move(callback)));
}

void ManualCache::LoadTerrainScene(const std::string& type, const Object& owner, Action callback) {
  Swap(m_terrain, GetTerrainSceneRes(type), Owned(owner, std::move(callback)));
}

void ManualCache::Swap(SkinSet& set, const std::vector<std::string>& names, Action callback) {
  std::vector<std::string> addresses;
  // Guarded name by name, so a name without an entry is left out and the others still load.
  for (const std::string& name : names) Guarded([&] { addresses.push_back(GetResKey(name)); });
  set.wanted = {addresses.begin(), addresses.end()};
  // `held` grows while `wanted` is replaced. Going from {a, b} to {b, c} holds {a, b, c} until the
  // load ends; then a is released and {b, c} remains.
  set.held.insert(addresses.begin(), addresses.end());
  // Counted before `GetAll`, which calls back at once when everything is already loaded.
  ++set.loadsInFlight;
  AssetRefMgrString::Instance->GetAll(addresses, *this, [&set, callback = std::move(callback)] {
    // Runs while the old skin is still held, so the owner can change over first. The guard makes
    // sure that a throwing callback does not skip the countdown below. With two swaps under way,
    // the release waits for the later one to finish.
    Guarded(callback);
    if (--set.loadsInFlight == 0) ReleaseUnwanted(set);
  });
}

// By address rather than by skin: two skins may share an asset, and swaps may overlap.
void ManualCache::ReleaseUnwanted(SkinSet& set) {
  // `held` becomes `wanted` at once, and the loop walks the previous set.
  for (const std::string& address : std::exchange(set.held, set.wanted)) {
    if (!set.wanted.contains(address)) AssetRefMgrString::Instance->Release(address);
  }
}

void ManualCache::LoadMainSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback) {
  // An unknown name throws in `GetResKey`, before anything is loaded.
  LoadInto(_mainKeys, GetResKey(key), owner, std::move(callback));
}

void ManualCache::LoadBuildSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback) {
  LoadInto(_buildKeys, GetResKey(key), owner, std::move(callback));
}

void ManualCache::LoadHrdSceneTemplate(std::string_view key, const Object& owner, OnLoaded<Template> callback) {
  LoadInto(_hrdKeys, GetResKey(key), owner, std::move(callback));
}

void ManualCache::LoadBuildSceneBuildUpSprite(const std::string& key, const Object& owner, OnLoaded<Sprite> callback) {
  // The key is used as the address itself, without a lookup by name, but it joins the same set as
  // the build scene's templates.
  LoadInto(_buildKeys, key, owner, std::move(callback));
}

void ManualCache::ReleaseAll(Addresses& addresses) {
  // The set is emptied before the releases. As the cache counts no users, an address released here
  // is gone for any other set that lists it.
  for (const std::string& address : std::exchange(addresses, {})) AssetRefMgrString::Instance->Release(address);
}

}  // namespace Quarvel
