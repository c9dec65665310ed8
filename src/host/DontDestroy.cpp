/*
 * Joins the game to its host. Calls go out through `CallHost`, and the host's messages come back
 * by name through `Receive`, which passes them to signals, to the login and profile handlers or to
 * the pending video request. `OnCreate` makes the player model `m_DataMgr`, so it must run before
 * the methods that use the model; saving on leaving also waits until the save layer has raised
 * `dataReady`. One video request is pending at most, and asking and answering both work on that
 * single slot.
 */
#include "host/DontDestroy.h"

#include "engine/render/Sun.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "host/HostProtocol.h"
#include "host/MyHttp.h"
#include "host/MyPlatformUtils.h"
#include "host/ZRReport.h"
#include "save/Json.h"
#include "save/MyTimeUtils.h"
#include "save/MyWxPrefs.h"
#include "save/TempLocalData.h"

namespace Quarvel {
namespace {

constexpr int kFrameRate = 60;
constexpr double kVideoGuardSeconds = 1;
constexpr int kLastEarlyLevel = 2;
constexpr int kProfileCoins = 2000;
constexpr std::int64_t kUploadIntervalMs = 5000;

// Backs the hub's static accessors. They reach it through `PerRun` and hand out references, so a
// caller's assignment changes the shared value.
struct HubStatics {
  bool isForceVideo = false;
  bool debug = MyPlatformUtils::IsDebug();
  bool isNewUser = false;
  std::string openId;
};

void CallHost(const char* method, const std::string& text = {}) { MyAndroid::GetActivity().call(method, text); }

void SetShadows(bool on) {
  if (Sun* sun = Sun::First()) sun->shadows = on;
}

// The table is indexed by the number of the `SkinType`, so its order must follow that enum; `at`
// throws for a type beyond it. Reports count from one: index 0 goes out as 1.
void ReportSkin(SkinType type, int index) {
  constexpr std::array kReports{ZRReport::UnlockSkin_Car, ZRReport::UnlockSkin_People, ZRReport::UnlockSkin_Trail,
                                ZRReport::UnlockSkin_Theme};
  kReports.at(static_cast<int>(type))(index + 1);
}

// `get<int>` alone would quietly cut 3.5 to 3, so the kind of number is checked first. A missing
// member throws too, from `at`.
int IntegerMember(const Json& object, const char* name) {
  const Json& member = object.at(name);
  if (!member.is_number_integer()) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", name));
  return member.get<int>();
}

}  // namespace

bool& DontDestroy::isForceVideo() { return PerRun<HubStatics>().isForceVideo; }
bool& DontDestroy::sDebug() { return PerRun<HubStatics>().debug; }
bool& DontDestroy::sIsNewUser() { return PerRun<HubStatics>().isNewUser; }
std::string& DontDestroy::sOpenId() { return PerRun<HubStatics>().openId; }

// With the default start of 2, the 1199 files from 2 to 1200 repeat: level 1201 gives 2 + 0 = 2,
// level 2399 gives 2 + 1198 = 1200, and level 2400 is back at 2. `repeatStartLevel` must not
// exceed `kMaxLevel`, or the divisor is no longer positive.
int DontDestroy::CalculateLoadedLevel(int virtualLevel, int repeatStartLevel) {
  if (virtualLevel <= kMaxLevel) return virtualLevel;
  return repeatStartLevel + (virtualLevel - kMaxLevel - 1) % (kMaxLevel + 1 - repeatStartLevel);
}

void DontDestroy::Bind(Fields& fields) {
  fields("m_CollectCameraParam", m_CollectCameraParam);
  fields("m_CollectChallengeCameraParam", m_CollectChallengeCameraParam);
  fields("m_TestCode", m_TestCode);
  fields.Optional("LoginSDKBtnObject", LoginSDKBtnObject);
}

void DontDestroy::OnCreate() {
  Instance = this;
  World::Instance().MakePersistent(GetNode());
  Runtime& runtime = Runtime::Instance();
  runtime.targetFrameRate = kFrameRate;
  runtime.host.message.Connect(*this, std::bind_front(&DontDestroy::Receive, this));
  runtime.leaving.Connect(*this, [this] { OnApplicationPause(); });

  // The relays are connected before the model is made, so they are in place for whatever it raises
  // once it exists.
  RelaySaveEvents();
  m_DataMgr.emplace(onlineConfig);
  // A stored data version of 0 is what marks a new player.
  sIsNewUser() = TempLocalData::LocalDataVersion.Get() == 0;
  MyPlatformUtils::Statics().sHasAuthUserInfo = TempLocalData::HasAuthUserInfo.Get();
  MyPlatformUtils::Statics().sNickName = TempLocalData::NickName.Get();
}

void DontDestroy::RelaySaveEvents() {
  SaveEvents& save = SaveEvents::Instance();
  save.levelSet.Connect(*this, [this] { ExecuteChallengeRedPointEvent(); });
  save.dailySharedSet.Connect(*this, [this] { ExecuteFuliRedPointEvent(); });
  save.skinUnlocked.Connect(*this, ReportSkin);
  // The preload check needs the player's level, so it waits for the data. The flag set after it is
  // what lets `OnApplicationPause` touch the model.
  save.dataReady.Connect(*this, [this] {
    MyPlatformUtils::InitCheckPreloadList(m_DataMgr->GetLevel());
    isLocalDataInitFinished = true;
  });
}

// Task data is saved at every leaving, but an upload is asked for at most once in five seconds.
// Leaving 3000 ms after an upload only saves; leaving 6000 ms after it uploads again. A skipped
// upload does not move the time mark.
void DontDestroy::OnApplicationPause() {
  if (!isLocalDataInitFinished) return;
  m_DataMgr->SaveTaskData();
  if (MyTimeUtils::Now() - _lastEnterTimeMs < kUploadIntervalMs) return;
  _lastEnterTimeMs = MyTimeUtils::Now();
  MyHttp::Instance->UploadGameData();
}

bool DontDestroy::ToSeeVideo(const Object& owner, Action ac) {
  return RequestVideo(HostCallName::kWatchVideo, {owner, std::move(ac), {}});
}

bool DontDestroy::ForceToSeeVideo(const Object& owner, Action ac, Action failAc) {
  return RequestVideo(HostCallName::kWatchForceVideo, {owner, std::move(ac), std::move(failAc)});
}

// A refusal changes nothing and returns false. After a request accepted at 10.0 s, one at 10.4 s
// is refused and one at 11.0 s goes through. An accepted request replaces one still unanswered,
// whose actions then never run. The request is stored before the host is called, so that an answer
// given during the call would already find it.
bool DontDestroy::RequestVideo(const char* call, VideoRequest request) {
  const double now = Time::Now(Clock::Real);
  if (!request.videoAc || now < m_nextVideoTime) return false;
  m_nextVideoTime = now + kVideoGuardSeconds;
  m_video = std::move(request);
  CallHost(call);
  return true;
}

// The request is used up before its action runs, so a repeated answer finds nothing to pay.
void DontDestroy::AnswerVideo(Action VideoRequest::*action) {
  const VideoRequest request = std::exchange(m_video, {});
  // The action is dropped if its owner's handle no longer holds. As the slot is already empty
  // here, an action may ask for another video without its request being wiped afterwards.
  if (request.owner && request.*action) (request.*action)();
}

void DontDestroy::AnswerNotWatched() {
  // Must be read before `AnswerVideo` empties the slot. `videoAc` serves as the mark because
  // `RequestVideo` accepts no request without it, while a normal request has no `failVideoAc`.
  const bool asked = m_video.videoAc != nullptr;
  AnswerVideo(&VideoRequest::failVideoAc);
  if (asked) VideoNotWatchedEvent();
}

void DontDestroy::ToSeeTable() const {
  Log::Info("看插屏");
  CallHost(m_DataMgr->GetLevel() <= kLastEarlyLevel ? HostCallName::kEarlyInterstitial : HostCallName::kInterstitial);
}

void DontDestroy::ShowSmallBanner() const { CallHost(HostCallName::kShowBanner); }
void DontDestroy::SeeYinSi() const { CallHost(HostCallName::kPrivacyPolicy); }
void DontDestroy::SeeUser() const { CallHost(HostCallName::kUserAgreement); }
void DontDestroy::ReLoginSDK() const { CallHost(HostCallName::kLogInAgain); }
void DontDestroy::ToGetSDKLoginState() const { CallHost(HostCallName::kReportLogin); }
void DontDestroy::StartResumeSplash() const { CallHost(HostCallName::kLoadingDone); }
void DontDestroy::ToNextLevel() const { CallHost(HostCallName::kUpdateUserInfo, "levelUp"); }

// Only the profile and touch messages read `text`. An unknown name is logged and otherwise
// ignored.
void DontDestroy::Receive(const std::string& name, const std::string& text) {
  using namespace HostMessageName;
  if (name == kVideoWatched) return AnswerVideo(&VideoRequest::videoAc);
  if (name == kVideoFailed) return AnswerNotWatched();
  if (name == kLoggedIn) return LoginSDKSuccess();
  if (name == kUserInfo) return OnUserInfo(text);
  if (name == kTouchEnd) return OnWXTouchEnd(text);
  if (name == kAgreeSubscribe) return SubcribeAgreeEvent();
  if (name == kRefuseSubscribe) return SubcribeDonotAgreeEvent();
  if (name == kTest) return Log::Info("Test Called!");
  Log::Warning("未知的宿主消息: {}", name);
}

void DontDestroy::LoginSDKSuccess() {
  if (!LoginSDKBtnObject) return;
  LoginSDKBtnObject->SetActive(false);
  sdkIsLogined = true;
}

// The two readers throw for a malformed message before they change anything; the signal that brought it logs that.

void DontDestroy::OnUserInfo(const std::string& msg) {
  const Json profile = Json::parse(msg);
  const auto nickName = profile.at("nickName").get<std::string>();
  // An empty name counts as a refusal: nothing is stored or paid, yet `OnAuthEvent` is still
  // raised, so listeners hear of either outcome.
  const bool granted = !nickName.empty();
  if (!profile.at("avatarUrl").is_string()) throw std::invalid_argument("\"avatarUrl\" is not a text");

  if (granted) {
    TempLocalData::HasAuthUserInfo.Set(true);
    TempLocalData::NickName.Set(nickName);
    MyPlatformUtils::Statics().sNickName = nickName;
  }
  // The exchange pays the coins only for the first grant. `OnCreate` loads the same flag from the
  // stored value, so a grant from an earlier run is not paid again. A refusal stops before the
  // exchange and leaves the flag as it was.
  if (granted && !std::exchange(MyPlatformUtils::Statics().sHasAuthUserInfo, true)) {
    m_DataMgr->AddCoin(kProfileCoins);
    ExecuteCoinChangeEvent();
    SaveEvents::Instance().toast(fmt::format("恭喜获得金币 +{}", kProfileCoins));
  }
  ExecuteOnAuthEvent();
}

void DontDestroy::OnWXTouchEnd(const std::string& msg) {
  const Json touch = Json::parse(msg);
  SubcribeTouchEvent(IntegerMember(touch, "x"), IntegerMember(touch, "y"));
}

// The count must exceed the threshold: with `reviveVideoStartCount` at 3, the list applies from
// the fourth watched video. Asking has an effect, since the stored index moves on by one each time
// the list applies, so call this once per offer and keep the result. Any route other than
// `kByVideo` counts as a share.
int DontDestroy::VideoOrShareWhenReceive() const {
  const bool listApplies =
      onlineConfig.reviveVideroToggle > 0 && MyWxPrefs::WatchAdSuccessCount.Get() > onlineConfig.reviveVideoStartCount;
  if (!listApplies) return kByVideo;
  const int route = onlineConfig.GetReviveValue(TempLocalData::ReviveVideoConfigIndex.Get());
  TempLocalData::ReviveVideoConfigIndex.Add(1);
  return route == kByVideo ? kByVideo : kByShare;
}

bool DontDestroy::IsIconAdCanShow() const {
  const std::int64_t registered = TempLocalData::UserRegistTime.Get();
  // A registration time of 0 means that none is stored, and no ad is shown then. The wait is
  // measured from the moment of registration, not in calendar days.
  return registered > 0 && MyTimeUtils::Now() - registered >= onlineConfig.iconAdsStartDay * MyTimeUtils::kDayMs &&
         m_DataMgr->GetLevel() >= onlineConfig.iconAdsStartLevel;
}

void DontDestroy::OpenShadow() { SetShadows(true); }
void DontDestroy::CloseShadow() { SetShadows(false); }

}  // namespace Quarvel
