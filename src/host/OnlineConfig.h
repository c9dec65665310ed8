// The remote configuration. It is never fetched: the game runs on these defaults.
#pragma once

#include <string>
#include <vector>

#include "save/DataMgr.h"

namespace Quarvel {

struct SharePicItem {
  /// The folder of the share pictures; empty while the storage service is not set.
  static std::string kBaseShareUrl();

  std::string picLink;  ///< The picture's file name.
  std::string picDes;
  int picPercent = 0;  ///< Its weight in the draw.

  static SharePicItem DefaultItem() { return {"1.jpg", "你能把车开出去吗?", 100}; }
  std::string GetImgURL() const { return kBaseShareUrl() + picLink; }
  /// `picLink` without folder and extension.
  std::string GetQueryPicId() const;
};

/// The time race's and the sign-in's switches are in the base, where the player model can read them.
struct OnlineConfig : SaveRules {
  std::string gameName = "wx_Tondrel";
  std::string ignoreVersion;
  std::vector<int> shareConfig;
  std::vector<SharePicItem> sharePicConfig;
  int cpAdsStartLevel = 0;
  int cpAdsPercentToggle = 0;
  int cpAdsFrenquence = 0;
  int bannerAdsStartLevel = 0;
  int bannerPercentToggle = 0;
  /// Challenges open above this level.
  int chanllegeGameStartLevel = 15;
  int level17ABTestRate = 100;
  int reviveVideroToggle = 1;
  int reviveVideoStartCount = 30;
  std::vector<int> reviveVideoConfig;
  /// Every so many declined coin offers of the win screen pay all the same.
  int x5Coins = 3;
  /// The cross-promotion icon: days after registration, seconds between two pictures, first level.
  int iconAdsStartDay = 7;
  int iconAdRefrashTime = 40;
  int iconAdsStartLevel = 1;
  /// Open ids that may use the debug panel.
  std::vector<std::string> gmIDs;

  static OnlineConfig Default() { return {}; }
  /// The service's file. A missing member keeps its default; a malformed text throws.
  static OnlineConfig FromJson(std::string_view text);

  /// An entry of `shareConfig` or `reviveVideoConfig`; 1 outside the list.
  int GetValue(int usedCount) const;
  int GetReviveValue(int index) const;
  /// A weighted draw from `sharePicConfig`, or else the default item.
  SharePicItem GetShareParam() const;
  bool IsGM(std::string_view openId) const;
};

}  // namespace Quarvel
