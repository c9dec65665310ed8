/*
 * Turns the save record into JSON text and back, with one list of fields driving both directions,
 * so that writing and reading agree on the names. `ToJson` visits a const record and copies each
 * field out. `FromJson` starts from a record of defaults and accepts a member only if it survives
 * the reading unchanged.
 */
#include "save/ServerData.h"

#include <fmt/format.h>

#include "save/Json.h"

namespace Quarvel {
namespace {

// `Record` is deduced as const for writing and as mutable for reading. A field left out of this
// list is neither written nor read.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
// The field's spelling becomes the JSON key. After a renaming, records stored under the old key
// would read as the default.
#define MEMBER(name) visit(#name, record.name)
  MEMBER(WatchAdSuccessCount);
  MEMBER(DailyVideoOrShareCount);
  MEMBER(Coin);
  MEMBER(Level);
  MEMBER(Sound);
  MEMBER(Vibrate);
  MEMBER(CarSkinLst);
  MEMBER(PersonSkinLst);
  MEMBER(ParticleSkinLst);
  MEMBER(SceneSkinLst);
  MEMBER(CarIndex);
  MEMBER(PersonIndex);
  MEMBER(ParticleIndex);
  MEMBER(SceneIndex);
  MEMBER(BuildSceneId);
  MEMBER(BuildUsedValue);
  MEMBER(BuildGuideValue);
  MEMBER(BuildStateDict);
  MEMBER(allBuildStateString);
  MEMBER(allChallengeStateString);
  MEMBER(LastChallengeLevel);
  MEMBER(HasDailyShared);
  MEMBER(HasClaimedYXQ);
  MEMBER(HasClaimedInvite1);
  MEMBER(HasClaimedInvite3);
  MEMBER(HasClaimedInvite5);
  MEMBER(timeCrossUse);
  MEMBER(timeCrossState);
  MEMBER(timeCrossEnd);
  MEMBER(timeCrossLevel);
  MEMBER(timeCrossAward);
  MEMBER(timeCrossRealLevel);
  MEMBER(Scene3VideoCount);
  MEMBER(Scene4VideoCount);
  MEMBER(Scene5VideoCount);
  MEMBER(Scene7VideoCount);
  MEMBER(timeCrossBegin);
  MEMBER(timeCrossSkinChipNums);
  MEMBER(timeCrossSkinGet);
  MEMBER(timeCrossDayCanGet);
  MEMBER(Medal);
  MEMBER(newYearSignInNums);
  MEMBER(newYearSignInDay);
  MEMBER(winningStreakMax);
  MEMBER(winningStreak);
#undef MEMBER
}

}  // namespace

std::string ServerData::ToJson() const {
  nlohmann::ordered_json json;
  ForEachMember(*this, [&](const char* name, const auto& field) { json[name] = field; });
  if (BuildStateDict.empty()) json.erase("BuildStateDict");
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
  // instead.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ServerData ServerData::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
  ServerData record;
  ForEachMember(record, [&](const char* name, auto& field) {
    const auto member = json.find(name);
    if (member == json.end() || member->is_null()) return;
    try {
      // A boolean converts to an int without an error: `true` reads as 1, which the comparison
      // below tells apart from `true`. Likewise 1.5 reads as 1 and is refused.
      member->get_to(field);
      // Reading cuts a number down to fit its field, without a word.
      if (Json(field) == *member) return;
    } catch (const Json::type_error&) {
    }
    throw std::invalid_argument(fmt::format("{} is of the wrong kind, or too large", name));
  });
  return record;
}

}  // namespace Quarvel
