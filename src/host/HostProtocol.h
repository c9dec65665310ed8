// The names under which the game and the application that hosts it speak (see engine/base/HostLink.h).
#pragma once

#include "engine/Runtime.h"

namespace Quarvel {

/// From the game to the host.
namespace HostCallName {
inline constexpr const char* kShowBanner = "BeginShowBanner";
inline constexpr const char* kWatchVideo = "WatchVideo";
inline constexpr const char* kWatchForceVideo = "WatchForceVideo";
inline constexpr const char* kEarlyInterstitial = "WatchTable";
inline constexpr const char* kInterstitial = "WatchReturnTable";
inline constexpr const char* kPrivacyPolicy = "WatchYinSi";
inline constexpr const char* kUserAgreement = "WatchUser";
inline constexpr const char* kLogInAgain = "ReLoginSDK";
inline constexpr const char* kReportLogin = "ReceiveEngineCallLoginState";
inline constexpr const char* kLoadingDone = "BeginShowResumeSplash";
inline constexpr const char* kUpdateUserInfo = "upDateUserInfo";
}  // namespace HostCallName

/// From the host to the game.
namespace HostMessageName {
inline constexpr const char* kVideoWatched = "SuccessSeeVideo";
inline constexpr const char* kVideoFailed = "FailSeeVideo";
inline constexpr const char* kLoggedIn = "LoginSDKSuccess";
inline constexpr const char* kUserInfo = "OnUserInfo";    ///< {"nickName": ..., "avatarUrl": ...}
inline constexpr const char* kTouchEnd = "OnWXTouchEnd";  ///< {"x": ..., "y": ...}
inline constexpr const char* kAgreeSubscribe = "OnAgreeSubcribe";
inline constexpr const char* kRefuseSubscribe = "OnDisAgreeSubcribe";
inline constexpr const char* kTest = "Test";
}  // namespace HostMessageName

namespace MyAndroid {
/// The host's activity, or what stands in its place.
inline HostLink& GetActivity() { return Runtime::Instance().host; }
}  // namespace MyAndroid

}  // namespace Quarvel
