/*
 * Lays the service's JSON over the defaults and answers what the game asks of the result: list
 * entries, a share picture, and who may debug. The queries are const and read the members as they
 * stand, so they work on an unfetched configuration too.
 */
#include "host/OnlineConfig.h"

#include "engine/Runtime.h"
#include "host/OnlineSettings.h"
#include "save/Json.h"

namespace Quarvel {
namespace {

// Guards both ends: with {3, 5}, index 1 gives 5, while -1 and 2 give 1.
int EntryOrOne(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : 1;
}

}  // namespace

// The JSON library finds this by argument-dependent lookup, so it has to stay in `Quarvel` itself
// and not in the unnamed namespace.
static void from_json(const Json& json, SharePicItem& item) {
  const Members members(json);
  members("picLink", item.picLink)("picDes", item.picDes)("picPercent", item.picPercent);
}

std::string SharePicItem::kBaseShareUrl() { return OnlineSettings::Address("STORAGE_URL", "/WX_QUARVEL/share_imgs/"); }

// The default item's "1.jpg" gives "1".
std::string SharePicItem::GetQueryPicId() const { return std::filesystem::path(picLink).stem(); }

OnlineConfig OnlineConfig::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  const Members members(json);
  OnlineConfig config;
  // The keys are matched letter by letter, unusual spellings included. A key changed on one side
  // only raises no error: its member just keeps the default.
  members("gameName", config.gameName);
  members("ignoreVersion", config.ignoreVersion);
  members("shareConfig", config.shareConfig);
  members("limitTimeMatchLevelMin", config.limitTimeMatchLevelMin);
  members("limitTimeMatchLevelMax", config.limitTimeMatchLevelMax);
  members("sharePicConfig", config.sharePicConfig);
  members("cpAdsStartLevel", config.cpAdsStartLevel);
  members("cpAdsPercentToggle", config.cpAdsPercentToggle);
  members("cpAdsFrenquence", config.cpAdsFrenquence);
  members("bannerAdsStartLevel", config.bannerAdsStartLevel);
  members("bannerPercentToggle", config.bannerPercentToggle);
  members("chanllegeGameStartLevel", config.chanllegeGameStartLevel);
  members("level17ABTestRate", config.level17ABTestRate);
  members("springSkinToggle", config.springSkinToggle);
  members("reviveVideroToggle", config.reviveVideroToggle);
  members("reviveVideoStartCount", config.reviveVideoStartCount);
  members("reviveVideoConfig", config.reviveVideoConfig);
  members("x5Coins", config.x5Coins);
  members("iconAdsStartDay", config.iconAdsStartDay);
  members("iconAdRefrashTime", config.iconAdRefrashTime);
  members("iconAdsStartLevel", config.iconAdsStartLevel);
  members("gmIDs", config.gmIDs);
  return config;
}

int OnlineConfig::GetValue(int usedCount) const { return EntryOrOne(shareConfig, usedCount); }

int OnlineConfig::GetReviveValue(int index) const { return EntryOrOne(reviveVideoConfig, index); }

SharePicItem OnlineConfig::GetShareParam() const {
  int total = 0;
  for (const SharePicItem& item : sharePicConfig) total += item.picPercent;
  // The weights need not add up to 100. With 30 and 70, a draw of 45 leaves 15 after the first
  // item and -55 after the second, which is returned.
  int draw = Rng().Int(0, total - 1);
  for (const SharePicItem& item : sharePicConfig) {
    draw -= item.picPercent;
    if (draw < 0) return item;
  }
  return SharePicItem::DefaultItem();
}

bool OnlineConfig::IsGM(std::string_view openId) const {
  // An empty id, as before a login, is refused even if the list holds an empty entry.
  return !openId.empty() && std::ranges::find(gmIDs, openId) != gmIDs.end();
}

}  // namespace Quarvel
