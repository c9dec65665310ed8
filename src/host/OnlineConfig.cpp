#include "host/OnlineConfig.h"

#include "engine/Runtime.h"

namespace Quarvel {
namespace {

int EntryOrOne(const std::vector<int>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : 1;
}

}  // namespace

std::string SharePicItem::GetQueryPicId() const { return std::filesystem::path(picLink).stem(); }

int OnlineConfig::GetValue(int usedCount) const { return EntryOrOne(shareConfig, usedCount); }

int OnlineConfig::GetReviveValue(int index) const { return EntryOrOne(reviveVideoConfig, index); }

SharePicItem OnlineConfig::GetShareParam() const {
  int total = 0;
  for (const SharePicItem& item : sharePicConfig) total += item.picPercent;
  int draw = Rng().Int(0, total - 1);
  for (const SharePicItem& item : sharePicConfig) {
    draw -= item.picPercent;
    if (draw < 0) return item;
  }
  return SharePicItem::DefaultItem();
}

bool OnlineConfig::IsGM(std::string_view openId) const {
  return !openId.empty() && std::ranges::find(gmIDs, openId) != gmIDs.end();
}

}  // namespace Quarvel
