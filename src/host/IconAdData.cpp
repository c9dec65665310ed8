/*
 * Turns the service's answer into a list of `IconAdItem`, read from its "data" member. `from_json`
 * must stay in the namespace of `IconAdItem`, where the JSON library looks it up for each element.
 */
#include "host/IconAdData.h"

#include "save/Json.h"

namespace Quarvel {

static void from_json(const Json& json, IconAdItem& item) {
  const Members members(json);
  members("first_appid", item.first_appid)("first_path", item.first_path);
  members("ad_title", item.ad_title)("ad_des", item.ad_des);
  members("small_image", item.small_image)("dynamic_small_image", item.dynamic_small_image);
  members("big_image", item.big_image)("banner_image", item.banner_image);
}

IconAdData IconAdData::FromJson(std::string_view text) {
  IconAdData list;
  Members(Json::parse(text))("data", list.data);
  return list;
}

}  // namespace Quarvel
