// The table of analytics events. `gamePlayId` is `kMainMode` or `kChallengeMode`.
#pragma once

#include "host/ZRParam.h"

namespace Quarvel::ZRReport {

inline constexpr const char* kReward_type_day = "领取今日榜奖励";
inline constexpr const char* kReward_type_week = "领取周榜奖励";

/// At a level's first move.
void StartLevel(int levelId, int gamePlayId);
/// With the level that was won, not the next.
void PassLevel(int levelId, int gamePlayId);
/// `buildLevel` is the building's new state.
void UpgradeBuilding(int buildId, int buildLevel, const std::string& cityName);
void ShareCount(int share_pic_id);
void ShareResult(int share_pic_id);
/// `skin` counts from 1. The hub reports these for every first `DataMgr::Unlock`.
void UnlockSkin_Car(int skin);
void UnlockSkin_People(int skin);
void UnlockSkin_Trail(int skin);
void UnlockSkin_Theme(int skin);
void ReportVideo(const ZRParam& ssp);
void ClaimRankAward(const std::string& value);
void ReportShare();

/// For new users only.
void EnterLoading();
void FinishLoading();
void EnterNewUserGuide();
void FinishNewUserGuide();

/// The time race: its offer, its start and its four stages.
void TZS_PopAlertTip();
void TZS_Start();
void TZS_Pass1_To_5();
void TZS_Pass6_To_15();
void TZS_Pass16_To_25();
void TZS_Pass26_To_40();

void ReportDialogAd();
void ReportBannerAd();
void OpenLeadboard();
void ClickGameCenter();
void SubcribeFail();
void SubcribeSuccess();
void AlertDailyShareDialog();

}  // namespace Quarvel::ZRReport
