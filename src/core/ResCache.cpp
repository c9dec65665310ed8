/*
 * Drives the start of the game as one chain of routines and callbacks. StartUp awaits the preload,
 * the rest of the splash time and the login in turn, then LoadSkinSets requests the car and
 * terrain sets together. When both have reported, EnterMainScene starts the queue list and asks
 * for the main scene. The two address tables are shared state: GetValue searches both, but each
 * has entries only after its own stage has read it.
 */
#include "core/ResCache.h"

#include "core/ManualCache.h"
#include "core/Promise.h"
#include "core/SceneMgr.h"
#include "engine/scene/Fields.h"
#include "host/DontDestroy.h"
#include "host/ZRReport.h"
#include "save/MyTimeUtils.h"
#include "save/TempLocalData.h"

namespace Quarvel {
namespace {

constexpr std::int64_t kSplashMs = 2500;
constexpr float kMsPerSecond = 1000;

}  // namespace

void ResCache::Bind(Fields& fields) {
  fields("m_preloadTextAsset", m_preloadTextAsset);
  fields("m_resQueueTextAsset", m_resQueueTextAsset);
}

void ResCache::OnFirstFrame() {
  ZRReport::EnterLoading();
  // Read before StartUp begins, because Preload takes its addresses from this table.
  m_dict = ResAddressList::Load(m_preloadTextAsset);
  Start(StartUp());
  _completeLogin = true;
}

const std::string& ResCache::GetValue(std::string_view key) const {
  // The preload list is asked first, so its address wins for a name in both lists. Names found
  // only in the queue list throw until StartLoadResQueue has read it.
  for (const ResAddressList* list : {&m_dict, &m_resQueueDict}) {
    if (const std::string* address = list->Find(key)) return *address;
  }
  throw AssetError(fmt::format("unknow key:{}!", key));
}

Routine ResCache::StartUp() {
  const std::int64_t begin = MyTimeUtils::Now();
  co_await NextFrame();
  co_await Preload();
  // Bounded, so that a wall clock set back meanwhile cannot hold the splash for hours.
  const std::int64_t extraMs = std::min(kSplashMs - (MyTimeUtils::Now() - begin), kSplashMs);
  // If 1000 ms have passed, 1500 ms remain and the wait is 1.5 seconds.
  const float extra = static_cast<float>(extraMs) / kMsPerSecond;
  Log::Info("因要显示两秒软著，需额外等待{}", extra);
  co_await Seconds(extra);
  co_await AwaitLogin();
  LoadSkinSets();
}

Routine ResCache::Preload() {
  const std::vector<std::string> addresses = m_dict.Addresses();
  std::size_t complete = 0;
  for (const std::string& address : addresses) {
    // The callbacks use this routine's locals by reference, so the routine must not end before the
    // last of them; the wait below sees to that. An address whose callback does not come holds the
    // start here.
    AssetRefMgrString::Instance->GetRes(address, *this, [&](const Ref<Asset>&) {
      percent = static_cast<float>(++complete) / static_cast<float>(addresses.size());
    });
  }
  co_await Until([&] { return complete == addresses.size(); });
  // With an empty list the wait ends at once and no callback has set the progress.
  percent = 1;
}

Routine ResCache::AwaitLogin() {
  if (TempLocalData::LocalOpenId.Get().empty()) co_await Until([this] { return _completeLogin; });
  DontDestroy::Instance->ToGetSDKLoginState();
  co_await Until([] { return DontDestroy::Instance->sdkIsLogined; });
}

void ResCache::LoadSkinSets() {
  const DataMgr& data = *DataMgr::Instance;
  ManualCache& sets = *ManualCache::Instance;
  // Capturing locals by reference works because All executes both workers before it returns; only
  // their `done` actions may be called later.
  const Promise cars([&](Action done) { sets.LoadCarRes(data.CarIndex(), *this, std::move(done)); });
  const Promise terrain([&](Action done) { sets.LoadTerrainScene(data.GetTerrainType(), *this, std::move(done)); });
  Promise::All({cars, terrain}, [this] { EnterMainScene(); });
}

void ResCache::EnterMainScene() {
  ZRReport::FinishLoading();
  Start(StartLoadResQueue());
  DontDestroy::Instance->StartResumeSplash();
  DataMgr::Instance->OnGameDataReady();
  // The change comes in a later frame, so the calls above have returned before the main scene
  // exists.
  SceneMgr::Instance->ToMainScene();
}

std::vector<std::string> ResCache::WarmUpNames() {
  const DataMgr& data = *DataMgr::Instance;
  std::vector<std::string> names;
  if (data.GetLevel() == 1) names.emplace_back("WinPanel");
  names.insert(names.end(), {"NewYear2024SignInPanel", "SignInGetPop"});
  // The saved index counts from 0 and the names from 1: index 2 gives "PackPerson3".
  names.push_back(fmt::format("PackPerson{}", data.PersonIndex() + 1));
  // Index 0 adds no effect pack; index 1 gives "PackEffect2".
  if (data.ParticleIndex() > 0) names.push_back(fmt::format("PackEffect{}", data.ParticleIndex() + 1));
  names.insert(names.end(), {"PackObstacle1", "PackObstacle2", "PackObstacle3", "PackParkSpace"});
  return names;
}

Routine ResCache::StartLoadResQueue() {
  m_resQueueDict = ResAddressList::Load(m_resQueueTextAsset);
  std::vector<std::string> warmUp;
  for (const std::string& name : WarmUpNames()) {
    if (const std::string* address = m_resQueueDict.Find(name)) {
      warmUp.push_back(*address);
    } else if (DontDestroy::sDebug()) {
      Log::Error("====> {} 在不在 m_resQueueDict 中!", name);
    }
  }
  co_await NextFrame();
  // The whole queue is requested only from the callback of the warm-up set, so that its many loads
  // do not compete with what is needed first.
  AssetRefMgrString::Instance->GetAll(
      warmUp, *this, [this] { AssetRefMgrString::Instance->GetAll(m_resQueueDict.Addresses(), *this, [] {}); });
}

}  // namespace Quarvel
