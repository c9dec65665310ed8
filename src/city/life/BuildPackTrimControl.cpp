/*
 * Gives a standing figure its habits out of a looping scale tween and three frame counters.
 * OnFrame counts down to the next bubble, the end of the present one and the next hop, and draws a
 * new random wait whenever a bubble or hop falls due. trimType picks the row of kHabits that sets
 * the hop waits and the bubble's name.
 */
#include "city/life/BuildPackTrimControl.h"

#include "city/signs/CityFollower.h"
#include "core/UIMgr.h"
#include "engine/Engine.h"

namespace Quarvel {
namespace {

struct Habits {
  std::string_view bubble;
  int bubbleLooks;
  /// Frames between hops.
  int minJumpTime;
  int maxJumpTime;
};

/// By PackTrimType.
constexpr Habits kHabits[] = {{"TrimPerson", 8, 300, 799}, {"TrimDog", 3, 200, 249}, {"TrimCat", 3, 200, 249}};

/// Frames.
constexpr int kMinExpressTime = 1000;
constexpr int kMaxExpressTime = 4000;
constexpr int expressShowTime = 100;

constexpr Vec2 kBubbleOffset{30, 50};
constexpr float baseScale = 0.5f;
constexpr float jumpCostTime = 0.2f;
constexpr float jumpHeight = 0.2f;
constexpr Vec3 kBreathedOut{1, 0.9f, 1};
constexpr float kBreathSeconds = 0.9f;

// The enum's value is the index, so kHabits has to keep the order of PackTrimType.
const Habits& HabitsOf(PackTrimType type) { return kHabits[static_cast<int>(type)]; }

}  // namespace

void BuildPackTrimControl::Bind(Fields& fields) { fields("trimType", trimType, {"Person", "Dog", "Cat"}); }

void BuildPackTrimControl::OnFirstFrame() {
  // Breathing changes the scale and hopping the position, so the two can overlap.
  GetNode().ScaleTo(kBreathedOut, kBreathSeconds).Eased(Ease::InOutSine).Loop(Tween::Looping::BackAndForth);
  ResetExpressTime();
  ResetJumpTime();
}

void BuildPackTrimControl::ResetExpressTime() { nowExpressTime = Rng().Int(kMinExpressTime, kMaxExpressTime); }

void BuildPackTrimControl::ResetJumpTime() {
  nowJumpTime = Rng().Int(HabitsOf(trimType).minJumpTime, HabitsOf(trimType).maxJumpTime);
}

void BuildPackTrimControl::OnFrame() {
  // The count runs just while a bubble exists, so the time it takes to load isn't taken from its
  // 100 frames.
  if (expressObj && --expressNowTime <= 0) expressObj->Destroy();
  if (--nowExpressTime < 0) {
    ResetExpressTime();
    ActiveExpressBehavior();
  }
  if (--nowJumpTime < 0) {
    ResetJumpTime();
    Start(ActiveJumpBehavior());
  }
}

void BuildPackTrimControl::ActiveExpressBehavior() {
  expressNowTime = expressShowTime;
  const Habits& habits = HabitsOf(trimType);
  // Looks are numbered from 1: a dog gets TrimDog1 to TrimDog3.
  const std::string key = fmt::format("{}{}", habits.bubble, Rng().Int(1, habits.bubbleLooks));
  UIMgr::Current().AsyncLoadUIRes(key, UIType::Deep, *this, [this](Node& bubble) {
    expressObj = bubble;
    bubble.Add<CityFollower>(CityFollower::kBubbleDistance, baseScale).HangOver(GetNode(), kBubbleOffset);
  });
}

Routine BuildPackTrimControl::ActiveJumpBehavior() {
  // Read afresh for every jump, so a jump begun in mid-air would take that height for the ground.
  // Two hops last 0.8 seconds, and the shortest wait between jumps is 200 frames.
  const Vec3 ground = GetNode().LocalPosition();
  for (int hops = Rng().Int(1, 2); hops > 0; --hops) {
    co_await GetNode().LocalMoveTo(ground + kUp * jumpHeight, jumpCostTime);
    co_await GetNode().LocalMoveTo(ground, jumpCostTime).Eased(Ease::InQuad);
  }
}

}  // namespace Quarvel
