// The cross-promotion service's list of other games.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quarvel {

struct IconAdItem {
  std::string first_appid;
  std::string first_path;
  std::string ad_title;
  std::string ad_des;
  /// Addresses of pictures.
  std::string small_image;
  std::vector<std::string> dynamic_small_image;
  std::string big_image;
  std::string banner_image;

  const std::string& GetIconLink() const { return small_image.empty() ? big_image : small_image; }
};

struct IconAdData {
  std::vector<IconAdItem> data;

  /// Throws for a malformed text.
  static IconAdData FromJson(std::string_view text);
};

}  // namespace Quarvel
