// What every screen does alike: buttons that click, and the pop-in.
#pragma once

#include <string_view>

#include "engine/scene/Tween.h"

namespace Quarvel {

class Button;
class Fields;
class Node;

namespace UIExtend {

inline constexpr float kPopInSeconds = 0.3f;

/// A tap plays the button sound, then runs `action`, for as long as `owner` lives.
void Excute(Button& button, const Object& owner, Action action);
/// The same from a component's `Bind`, for the button of that field: `UIExtend::Excute(fields, "closeBtn", ...)`.
void Excute(Fields& fields, std::string_view button, Action action);

/// Scales the node from 0 to 1 with an overshoot, on real time.
Tween PopIn(Node& node, float seconds = kPopInSeconds);

}  // namespace UIExtend
}  // namespace Quarvel
