// The one cache of loaded assets, by address. An address is loaded once for everybody, and there is no count of users.
// Game code goes by short names instead: see ResMgr.h and ManualCache.h.
#pragma once

#include <map>
#include <set>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Quarvel {

template <class T>
using OnLoaded = std::function<void(const Ref<T>&)>;

class AssetRefMgrString : public Component {
 public:
  static inline Handle<AssetRefMgrString> Instance;

  /// Calls back at once when the address is loaded; otherwise in a later frame, in the order of the requests, if
  /// `owner` still lives. A failed load is logged, hands over null and is not cached.
  void GetRes(const std::string& resKey, const Object& owner, OnLoaded<Asset> callback);

  /// As `GetRes`, for one kind of asset. After a failure there is no callback.
  template <class T>
  void Get(const std::string& resKey, const Object& owner, OnLoaded<T> callback) {
    GetRes(resKey, owner, As<T>(std::move(callback)));
  }

  /// Calls `done` when every address has answered, failures included; at once when all are loaded.
  void GetAll(std::span<const std::string> resKeys, const Object& owner, Action done);

  /// Null for an asset of another kind. Logs and throws when the address is not loaded.
  template <class T>
  Ref<T> SyncGetRes(const std::string& resKey) const {
    return std::dynamic_pointer_cast<const T>(Loaded(resKey));
  }

  bool IsLoaded(const std::string& resKey) const { return m_LivingResDict.contains(resKey); }
  /// Drops the asset and the callbacks that wait for it. A load in flight still completes.
  void Release(const std::string& resKey);
  /// Outside the cache.
  static void GetSprite(std::string key, const Object& owner, OnLoaded<Sprite> callback);

 protected:
  void OnCreate() override { Instance = this; }

 private:
  template <class T>
  static OnLoaded<Asset> As(OnLoaded<T> callback) {
    return [callback = std::move(callback)](const Ref<Asset>& asset) {
      if (!asset) return;
      const Ref<T> typed = std::dynamic_pointer_cast<const T>(asset);
      if (!typed) throw AssetError(asset->address + ": this is another kind of asset");
      callback(typed);
    };
  }

  const Ref<Asset>& Loaded(const std::string& resKey) const;
  void Complete(const std::string& resKey, const Ref<Asset>& asset);

  std::map<std::string, Ref<Asset>> m_LivingResDict;
  /// The addresses in flight.
  std::set<std::string> m_AsyncOperationHandles;
  std::map<std::string, std::vector<OnLoaded<Asset>>> m_QueuedRequests;
};

}  // namespace Quarvel
