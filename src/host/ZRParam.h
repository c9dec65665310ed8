// Why a rewarded video is asked for.
#pragma once

#include <string>

namespace Quarvel {

namespace MyAdType2 {
// These texts are data as well as names: `ZRReport::ReportVideo` sends them as `v_type`, so a
// changed text arrives as a different type.
inline constexpr const char* CoinBar = "金币栏金币";
inline constexpr const char* CoinInWin = "过关界面多倍金币";
inline constexpr const char* CoinInFail = "失败界面多倍金币";
inline constexpr const char* Revive = "看视频复活";
inline constexpr const char* PropAddTime = "道具加时";
inline constexpr const char* PropAddStep = "道具加步数";
inline constexpr const char* PropRemoveCar = "道具移车";
inline constexpr const char* DailyTask70 = "完成任务70车";
inline constexpr const char* DailyTask50 = "完成任务50车";
inline constexpr const char* DailyTask350 = "完成任务350车";
inline constexpr const char* DailyTask140 = "完成任务140车";
inline constexpr const char* DailyTask10Min = "完成任务10分钟";
inline constexpr const char* ReplayInTZS = "挑战赛_重玩关卡";
inline constexpr const char* WeeklyLoginCount = "周任务登录7天";
inline constexpr const char* WeeklyCar1000 = "周任务1000车";
inline constexpr const char* WeeklyCar400 = "周任务400车";
inline constexpr const char* WeeklyCar350 = "周任务350车";
inline constexpr const char* WeeklyCar2000 = "周任务2000车";
inline constexpr const char* WeeklyLevel100 = "周任务100关";
inline constexpr const char* WeeklyLevel150 = "周任务150关";
// The default of `ZRParam::type`; a video that carries it is not reported.
inline constexpr const char* IgnoreType = "Ignore";
}  // namespace MyAdType2

/// The game mode of videos and analytics events.
inline constexpr int kMainMode = 1;
// Both modes go out as numbers in `gameplay_id`, so their values are part of the event format.
inline constexpr int kChallengeMode = 2;

// Filled by position, as in {MyAdType2::Revive, level, kMainMode}. Level and mode are both ints,
// so swapping them compiles without complaint.
struct ZRParam {
  std::string type = MyAdType2::IgnoreType;
  int level = 0;
  int gameMode = 0;

  // Compares the text, not the pointer, because `type` is a std::string.
  bool IsIgnoreType() const { return type == MyAdType2::IgnoreType; }
};

}  // namespace Quarvel
