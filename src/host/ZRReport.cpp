/*
 * Turns game events into a key and, where there are fields, a JSON text, and passes them to the
 * platform facade, which raises its `reported` signal. Events without fields travel with an empty
 * text. Two filters sit in between: the loading and guide events pass for new users only, and
 * videos of the ignored type are dropped. Nothing is stored or counted here, so calling twice
 * reports twice.
 */
#include "host/ZRReport.h"

#include <nlohmann/json.hpp>

#include "host/DontDestroy.h"
#include "host/MyPlatformUtils.h"

namespace Quarvel::ZRReport {
namespace {

using MyPlatformUtils::ZRReport1;

// The ordered type writes the fields as listed, where the plain one would sort them by name.
// `dump` throws on text that is not valid UTF-8.
void Report(const char* key, const nlohmann::ordered_json& fields) { MyPlatformUtils::ZRReport2(key, fields.dump()); }

void ReportStyle_1(const char* key, int levelId, int gamePlayId) {
  // Level 7 of the main mode becomes {"level_id":7,"gameplay_id":1}.
  Report(key, {{"level_id", levelId}, {"gameplay_id", gamePlayId}});
}

void ReportStyle_2(const char* key, int skin) { Report(key, {{"skin_id", skin}}); }

void ReportForNewUser(const char* key) {
  // Asked at each event, so a player who stops being new midway sends no further ones.
  if (DontDestroy::sIsNewUser()) ZRReport1(key);
}

}  // namespace

void StartLevel(int levelId, int gamePlayId) { ReportStyle_1("start_level", levelId, gamePlayId); }
void PassLevel(int levelId, int gamePlayId) { ReportStyle_1("pass_level", levelId, gamePlayId); }

void UpgradeBuilding(int buildId, int buildLevel, const std::string& cityName) {
  Report("upgrade_building", {{"build_id", buildId}, {"build_level", buildLevel}, {"build_city", cityName}});
}

void ShareCount(int share_pic_id) { Report("share_count", {{"share_pic_id", share_pic_id}}); }
// The key, not the function's name, is what the receiver sees, and the two can differ as here.
void ShareResult(int share_pic_id) { Report("share_bring_newuser", {{"share_pic_id", share_pic_id}}); }

void UnlockSkin_Car(int skin) { ReportStyle_2("v_unlock_skin_car", skin); }
void UnlockSkin_People(int skin) { ReportStyle_2("v_unlock_skin_people", skin); }
void UnlockSkin_Trail(int skin) { ReportStyle_2("v_unlock_skin_trail", skin); }
void UnlockSkin_Theme(int skin) { ReportStyle_2("v_unlock_skin_theme", skin); }

void ReportVideo(const ZRParam& ssp) {
  // A default-made `ZRParam` ends here.
  if (ssp.IsIgnoreType()) return;
  Report("v_watch_video", {{"gameplay_id", ssp.gameMode}, {"level_id", ssp.level}, {"v_type", ssp.type}});
}

void ClaimRankAward(const std::string& value) { Report("get_rank_reward", {{"reward_type", value}}); }
void ReportShare() { ZRReport1("daily_share"); }

void EnterLoading() { ReportForNewUser("newuser_start_loading"); }
void FinishLoading() { ReportForNewUser("newuser_finish_loading"); }
void EnterNewUserGuide() { ReportForNewUser("newuser_start_guide"); }
void FinishNewUserGuide() { ReportForNewUser("newuser_end_guide"); }

void TZS_PopAlertTip() { ZRReport1("tzs_alert_tips"); }
void TZS_Start() { ZRReport1("tzs_start"); }
// The stage is the caller's choice; no level is checked here.
void TZS_Pass1_To_5() { ZRReport1("tzs_pass1_5"); }
void TZS_Pass6_To_15() { ZRReport1("tzs_pass6_15"); }
void TZS_Pass16_To_25() { ZRReport1("tzs_pass16_25"); }
void TZS_Pass26_To_40() { ZRReport1("tzs_pass26_40"); }

void ReportDialogAd() { ZRReport1("ads_show_cp"); }
void ReportBannerAd() { ZRReport1("ads_show_banner"); }
void OpenLeadboard() { ZRReport1("open_leadboard"); }
void ClickGameCenter() { ZRReport1("click_gamecenter"); }
void SubcribeFail() { ZRReport1("sub_failed"); }
void SubcribeSuccess() { ZRReport1("sub_success"); }
// Ends in the same signal as the others, also with an empty text.
void AlertDailyShareDialog() { MyPlatformUtils::UMReport1("alert_daily_share_dialog"); }

}  // namespace Quarvel::ZRReport
