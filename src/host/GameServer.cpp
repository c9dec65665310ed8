/*
 * Gathers what differs between the editions in one table and writes the request records as JSON.
 * `Endpoints::Of` takes an edition's names from its row, then builds the whole addresses from
 * `OnlineSettings`.
 */
#include "host/GameServer.h"

#include <nlohmann/json.hpp>

#include "host/OnlineSettings.h"

namespace Quarvel {
namespace {

// The values go by position, so they must keep the member order of `EndpointNames`. The tenth,
// `m_registTime`, stays empty here; `Of` fills it from the edition's row, because editions that
// share these names differ in it.
constexpr EndpointNames kAppNames{"appLogin",     "appPass", "appUpload", "appRank",        "appRankHistory",
                                  "appRankAward", "appUser", "appShare",  "appShareFriends"};
constexpr EndpointNames kMiniGameNames{"wxcode",    "wxpass", "wxupload", "wxrank",         "rankHistory",
                                       "rankAward", "wxuser", "wxshare",  "getShareFriends"};

struct Edition {
  EndpointNames names;
  std::string_view registration;
  std::string_view configFile;
};

/// By QVPlatform.
constexpr Edition kEditions[] = {
    {kAppNames, "AppRegister", "/WX/brsv.json"},
    {kMiniGameNames, "wxregister", "/WX/tndl.json"},
    {kAppNames, "", "/WX/vrnq.json"},
};

}  // namespace

Endpoints Endpoints::Of(QVPlatform edition) {
  const auto index = static_cast<std::size_t>(edition);
  // The enumerator's number picks the row, so the table must follow the order of `QVPlatform`.
  // With three rows, 0 to 2 pass and 3 throws.
  if (index >= std::size(kEditions)) throw std::invalid_argument("====>等待实现!");
  Endpoints endpoints{kEditions[index].names};
  endpoints.m_registTime = kEditions[index].registration;
  endpoints.BaseServerUrl = OnlineSettings::Address("SERVER_URL", "/release");
  endpoints.m_OnlineParamPath = OnlineSettings::Address("STORAGE_URL", kEditions[index].configFile);
  endpoints.m_dyAdCheckUrl = OnlineSettings::Address("AD_TRACKING_URL", "/adms/wechat/clientfeedback");
  endpoints.m_afterDyAdUserBahaviorUrl = OnlineSettings::Address("AD_TRACKING_URL", "/adms/wechat/track");
  return endpoints;
}

std::string LoginReq::ToJson() const {
  return nlohmann::ordered_json{{"code", code}, {"openid", openid}, {"platform", platform}}.dump();
}

// `ordered_json` keeps the members in the order written here. `gameData` is already JSON but goes
// in as a text, so its quotes are escaped and the receiver must parse it a second time.
std::string UploadGameDataReq::ToJson() const {
  return nlohmann::ordered_json{
      {"dataVersion", dataVersion}, {"gameData", gameData},           {"openid", openid},    {"score", score},
      {"extraCode", extraCode},     {"totalMedalNum", totalMedalNum}, {"platform", platform}}
      .dump();
}

}  // namespace Quarvel
