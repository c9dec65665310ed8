/*
 * Converts the task progress to and from one JSON text. FromJson starts from a fresh record and
 * hands each half to its `from_json`, which overwrites what the text holds, through helpers shared
 * by the daily and weekly halves. ToJson writes both halves out by hand, so a new counter needs a
 * line in both directions to survive a save and load.
 */
#include "save/LocalTaskVO.h"

#include "save/Json.h"

namespace Quarvel {
namespace {

/// A stored list may be shorter or longer than ours.
void ReadList(const Members& members, const char* name, std::span<int> list) {
  // A missing member leaves `stored` empty and `list` untouched. Two stored entries read into
  // three fill the first two; of five, the last two are dropped.
  std::vector<int> stored;
  members(name, stored);
  std::copy_n(stored.begin(), std::min(stored.size(), list.size()), list.begin());
}

void ReadCars(const Members& members, CarCounts& cars) {
  members("smallCar", cars.smallCar)("midCar", cars.midCar)("bigCar", cars.bigCar);
}

}  // namespace

// Stands outside the unnamed namespace because nlohmann::json finds it by argument-dependent
// lookup in the namespace of LocalDailyTaskVO. `static` still keeps it local.
static void from_json(const Json& json, LocalDailyTaskVO& day) {
  const Members members(json);
  ReadCars(members, day);
  members("shareCount", day.shareCount)("onlineSeconds", day.onlineSeconds);
  ReadList(members, "_giftLst", day._giftLst);
  ReadList(members, "_itemClaimStateLst", day._itemClaimStateLst);
}

static void from_json(const Json& json, LocalWeeklyTaskVO& week) {
  const Members members(json);
  ReadCars(members, week);
  members("loginCount", week.loginCount)("finishLevel", week.finishLevel);
  ReadList(members, "_itemClaimStateLst", week._itemClaimStateLst);
  ReadList(members, "_itemVideoCountLst", week._itemVideoCountLst);
}

LocalTaskVO LocalTaskVO::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  LocalTaskVO record;
  // A half that is present but no object throws, as does a counter that holds a text.
  Members{json}("dailyTaskVO", record.dailyTaskVO)("weeklyTaskVO", record.weeklyTaskVO);
  return record;
}

// The stored format carries each list twice; only the members that begin with "_" are read back.
std::string LocalTaskVO::ToJson() const {
  const LocalDailyTaskVO& day = dailyTaskVO;
  const LocalWeeklyTaskVO& week = weeklyTaskVO;
  // Keeps the members in the order written here; plain `Json` would sort them by name.
  nlohmann::ordered_json json;
  json["dailyTaskVO"] = {{"DailyGifts", day._giftLst},
                         {"DailyTaskItemCliamStateLst", day._itemClaimStateLst},
                         {"smallCar", day.smallCar},
                         {"midCar", day.midCar},
                         {"bigCar", day.bigCar},
                         {"shareCount", day.shareCount},
                         {"onlineSeconds", day.onlineSeconds},
                         {"_giftLst", day._giftLst},
                         {"_itemClaimStateLst", day._itemClaimStateLst}};
  json["weeklyTaskVO"] = {{"WeeklyTaskItemCliamStateLst", week._itemClaimStateLst},
                          {"WeeklyWatchedVideoCountList", week._itemVideoCountLst},
                          {"loginCount", week.loginCount},
                          {"smallCar", week.smallCar},
                          {"midCar", week.midCar},
                          {"bigCar", week.bigCar},
                          {"finishLevel", week.finishLevel},
                          {"_itemClaimStateLst", week._itemClaimStateLst},
                          {"_itemVideoCountLst", week._itemVideoCountLst}};
  return json.dump();
}

}  // namespace Quarvel
