// The hub: made in the loading scene, alive for the rest of the run. It owns the player model and the remote
// configuration, carries the app-wide events, and speaks with the host.
//
//   Listen(DontDestroy::Instance->CoinChangeEvent, [this] { ShowCoins(); });
#pragma once

#include "engine/scene/Component.h"
#include "host/OnlineConfig.h"
#include "host/OnlineSettings.h"
#include "host/QVPlatform.h"
#include "save/DataMgr.h"

namespace Quarvel {

/// The number of main-mode level files.
inline constexpr int kMaxLevel = 1200;

class DontDestroy : public Component {
 public:
  static inline Handle<DontDestroy> Instance;
  static constexpr QVPlatform sPlatform = QVPlatform::BrisvaleEd;

  /// Armed by a screen whose offer was declined; the next `PlayVideo` is then the forced kind.
  static bool& isForceVideo();
  static bool& sDebug();
  static bool& sIsNewUser();
  static std::string& sOpenId();

  /// The file of a level: beyond the last, the files from `repeatStartLevel` on come round again.
  static int CalculateLoadedLevel(int virtualLevel, int repeatStartLevel = 2);

  /// Makes the main and the challenge lot fit their cameras instead of reading the tables.
  bool m_CollectCameraParam = false;
  bool m_CollectChallengeCameraParam = false;
  std::string m_TestCode = OnlineSettings::Read("TEST_CODE");
  bool sdkIsLogined = false;
  bool isLocalDataInitFinished = false;
  /// The id of the challenge being played; 0 before the first.
  int challengeLevelAndType = 0;
  OnlineConfig onlineConfig = OnlineConfig::Default();

  // Events. Raise one by calling it.

  /// Raised by whoever granted or spent the coins.
  Signal<> CoinChangeEvent;
  Signal<> OnAuthEvent;
  /// The red points of welfare, challenges and rankings are out of date.
  Signal<> FuliRedPointEvent;
  Signal<> ChallengeRedpointEvent;
  Signal<> RankRedpointEvent;
  Signal<int, int> SubcribeTouchEvent;
  Signal<> SubcribeAgreeEvent;
  Signal<> SubcribeDonotAgreeEvent;
  /// Starts the level as the start screen's button does.
  Signal<> ClickStartPanelBtnEvent;
  /// The host says that the video it was asked for was not watched to the end. Only a forced request has an action of
  /// its own for that; this tells the screens that wait on a normal one.
  Signal<> VideoNotWatchedEvent;

  void ExecuteCoinChangeEvent() const { CoinChangeEvent(); }
  void ExecuteOnAuthEvent() const { OnAuthEvent(); }
  void ExecuteFuliRedPointEvent() const { FuliRedPointEvent(); }
  void ExecuteChallengeRedPointEvent() const { ChallengeRedpointEvent(); }
  void ExecuteRankRedpointEvent() const { RankRedpointEvent(); }
  void ExecuteClickStartPanelBtnEvent() const { ClickStartPanelBtnEvent(); }

  // Calls to the host.

  /// Screens ask through `MyPlatformUtils::PlayVideo`, which explains the rules.
  bool ToSeeVideo(const Object& owner, Action ac);
  bool ForceToSeeVideo(const Object& owner, Action ac, Action failAc);
  /// An interstitial.
  void ToSeeTable() const;
  void ShowSmallBanner() const;
  /// The privacy policy and the user agreement.
  void SeeYinSi() const;
  void SeeUser() const;
  void ReLoginSDK() const;
  void ToGetSDKLoginState() const;
  void StartResumeSplash() const;
  /// A level was won.
  void ToNextLevel() const;

  // Gates.

  /// How a reward is earned.
  static constexpr int kByVideo = 1;
  static constexpr int kByShare = 2;
  static constexpr int VideoOrShare() { return kByVideo; }
  static constexpr int ReviveDefaultCheck() { return kByVideo; }
  /// For a revive: once the player has seen enough videos, follows the remote list, one entry a call.
  int VideoOrShareWhenReceive() const;
  bool IsIconAdCanShow() const;
  bool IsGM() const { return onlineConfig.IsGM(sOpenId()); }
  static constexpr bool IsAndroid() { return true; }

  void SetChallengeLevel(int level) { challengeLevelAndType = level; }
  int GetChanllengeLevel() const { return challengeLevelAndType; }
  /// Of the scene's sun, if it has one.
  static void OpenShadow();
  static void CloseShadow();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override { ShowSmallBanner(); }

 private:
  /// The video that the host has yet to answer.
  struct VideoRequest {
    Handle<const Object> owner;
    Action videoAc;
    Action failVideoAc;
  };

  void RelaySaveEvents();
  bool RequestVideo(const char* call, VideoRequest request);
  void AnswerVideo(Action VideoRequest::*action);
  /// A forced request goes on as declined; for any request the screens that listen hear of it.
  void AnswerNotWatched();
  void Receive(const std::string& name, const std::string& text);
  void LoginSDKSuccess();
  void OnUserInfo(const std::string& msg);
  void OnWXTouchEnd(const std::string& msg);
  void OnApplicationPause();

  Handle<Node> LoginSDKBtnObject;
  std::optional<DataMgr> m_DataMgr;
  VideoRequest m_video;
  /// Real seconds; earlier requests are refused.
  double m_nextVideoTime = 0;
  std::int64_t _lastEnterTimeMs = 0;
};

}  // namespace Quarvel
