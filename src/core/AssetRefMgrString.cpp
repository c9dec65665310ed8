/*
 * Loads assets by address and shares one load among the requests that arrive while it is in
 * flight. `GetRes` answers from the cache or queues the callback; `Complete` stores the result and
 * then answers the queue for that address.
 */
#include "core/AssetRefMgrString.h"

#include "core/Promise.h"
#include "engine/assets/Assets.h"

namespace Quarvel {

void AssetRefMgrString::GetRes(const std::string& resKey, const Object& owner, OnLoaded<Asset> callback) {
  // A copy, since the callback may release the address.
  if (IsLoaded(resKey)) return callback(Ref<Asset>(Loaded(resKey)));
  m_QueuedRequests[resKey].emplace_back(Owned(owner, std::move(callback)));
  if (m_AsyncOperationHandles.insert(resKey).second) {
    Assets::LoadAsync(resKey, *this, [this, resKey](const Ref<Asset>& asset) { Complete(resKey, asset); });
  }
}

void AssetRefMgrString::Complete(const std::string& resKey, const Ref<Asset>& asset) {
  // Unmarked before the callbacks run, so that one which asks again after a failure starts a new
  // load.
  m_AsyncOperationHandles.erase(resKey);
  if (asset) m_LivingResDict[resKey] = asset;
  // Taken out of the map first, so a callback that requests or releases this address does not
  // disturb the list being walked.
  const auto waiting = m_QueuedRequests.extract(resKey);
  if (!waiting) return Log::Error("should contain at least one!!");
  for (const OnLoaded<Asset>& callback : waiting.mapped()) Guarded([&] { callback(asset); });
}

void AssetRefMgrString::GetAll(std::span<const std::string> resKeys, const Object& owner, Action done) {
  if (resKeys.empty()) return done();
  // Counts entries, not distinct addresses: one listed twice also answers twice, so the count
  // still comes out.
  const Action countOne = AfterCalls(resKeys.size(), std::move(done));
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): std::function frees the copy by a pointer not followed.
  for (const std::string& resKey : resKeys) GetRes(resKey, owner, [countOne](const Ref<Asset>&) { countOne(); });
}

const Ref<Asset>& AssetRefMgrString::Loaded(const std::string& resKey) const {
  const auto found = m_LivingResDict.find(resKey);
  if (found != m_LivingResDict.end()) return found->second;
  Log::Error("resKey:{} 还未被缓存!", resKey);
  throw AssetError(resKey + ": this asset has not been loaded");
}

// The mark of a load in flight stays, so a request made after this joins that load instead of
// starting another.
void AssetRefMgrString::Release(const std::string& resKey) {
  m_LivingResDict.erase(resKey);
  m_QueuedRequests.erase(resKey);
}

void AssetRefMgrString::GetSprite(std::string key, const Object& owner, OnLoaded<Sprite> callback) {
  Assets::LoadAsync(std::move(key), owner, As<Sprite>(std::move(callback)));
}

}  // namespace Quarvel
