// What the screens that offer a reward do alike.
#pragma once

#include <string>

#include "engine/base/Handle.h"
#include "host/ZRParam.h"

namespace Quarvel {

class Image;
class Node;

namespace Rewards {

/// From this main level on, some declined offers play one forced video.
inline constexpr int kForcedVideoLevel = 3;

/// Adds the coins, raises the hub's coin event and toasts "恭喜获得<coins>金币<ending>".
void Grant(int coins, std::string_view ending = "");

/// Puts the mark of the way in which rewards are earned, by video or by sharing, on an offer's button.
void ShowRoute(Image& icon);
/// The same, for the offers that count towards the day's total.
void CountOffer(Image& icon);

/// A request made from the current main level.
ZRParam MainVideo(const char* reason);
/// Exactly one of the two actions runs while `owner` lives: a request that the hub refuses counts as not watched, so
/// the screen that waits for the answer always goes on.
void PlayForcedVideo(const Object& owner, const ZRParam& request, Action watched, const Action& notWatched);

/// Puts up "HideMask" at once. Nothing can be tapped until the returned node is destroyed.
Node& BlockInput();

}  // namespace Rewards
}  // namespace Quarvel
