// What the game asks of the platform it runs on. The store's accessors are in save/Prefs.h.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/base/Signal.h"
#include "host/ZRParam.h"
#include "save/Prefs.h"

namespace Quarvel::MyPlatformUtils {

struct State {
  bool sShouldShowInterstitial = false;
  bool sNeedShadow = true;
  bool sNeedAA = false;
  /// The player has granted the profile, in this run or an earlier one.
  bool sHasAuthUserInfo = false;
  bool sCanPopUserDialog = false;
  std::string sNickName;
  std::string sAvatarUrl;

  /// Where a back end or a motor would listen; this host has neither. An event is its name and its JSON, if any.
  Signal<const std::string&, const std::string&> reported;
  Signal<> vibrated;
};

/// `MyPlatformUtils::Statics().sNickName`.
inline State& Statics() { return PerRun<State>(); }

/// Asks the host for a rewarded video; the forced kind when `DontDestroy::isForceVideo()` was armed.
/// At most one of the two actions runs, once, and only while `owner` lives. Only a forced request keeps `failCallback`:
/// a normal video that is closed early leaves its screen as it was, to be tried again or declined, and is told to
/// whoever listens to `DontDestroy::VideoNotWatchedEvent`. A request within a second of the last is refused: it returns
/// false, and neither action runs.
///
///   MyPlatformUtils::PlayVideo(*this, {MyAdType2::Revive, level, kMainMode}, [this] { Revive(); });
bool PlayVideo(const Object& owner, const ZRParam& ssp, Action successCallback, Action failCallback = {});

/// On this host, the login by test code (see `MyHttp::EditorLogin`).
void Login(const std::function<void(bool)>& callback);

inline void Vibrate() { Statics().vibrated(); }

/// The analytics sinks (see ZRReport.h).
inline void ZRReport2(const std::string& key, const std::string& value) { Statics().reported(key, value); }
inline void ZRReport1(const std::string& key) { ZRReport2(key, {}); }
inline void UMReport1(const std::string& key) { ZRReport2(key, {}); }

// What kind of host this is.

constexpr bool IsWX() { return false; }
constexpr bool IsWX_Android() { return true; }
constexpr bool IsWX_IOS() { return false; }
constexpr bool IsWX_PC() { return true; }
constexpr bool IsWX_Devtools() { return true; }
constexpr bool IsEditor() { return false; }
constexpr bool IsDebug() { return false; }
constexpr float GetTop() { return 0; }
constexpr std::string_view GetVersion() { return "Editor v1.0.0"; }
/// Whether a touch that the host reports lies in a `MyUtils::GetScreenBox`. This host draws no buttons there.
constexpr bool Contains(const Vec4& /*box*/, int /*x*/, int /*y*/) { return false; }
/// Canvas units from the top of the screen to the foot of the host's exit button.
float GetExitBottomDistanceTop();

// Services that only the mini-game host offers.

inline void TriggerGC() {}
inline void FixTouchEvent() {}
inline void UploadScore() {}
inline void InitCheckPreloadList(int /*level*/) {}
inline void AheadPreloadResList(int /*level*/) {}
inline void OpenCustomerServiceChat() {}
inline void MemoryInfo() {}
inline void HideUserInfoButton() {}

}  // namespace Quarvel::MyPlatformUtils
