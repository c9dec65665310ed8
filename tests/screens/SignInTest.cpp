/*
 * Checks the seven-day sign-in panel that opens by itself when the game starts on a day not yet
 * claimed. A test restarts the game at a chosen date, claims or closes the panel, and then looks
 * at the saved count of days, the skins unlocked and whether the level can be played. The count
 * stays in the save between restarts, so the dates within a test have to run forwards.
 */
#include "LoopTest.h"

namespace Quarvel {
namespace {

constexpr const char* kPanel = "NewYear2024SignInPanel";

class SignInTest : public LoopTest {
 protected:
  // Starts with no day claimed, at level 13, for which a simple lot with one car is drawn, so that
  // ExpectPlayable and SwipeCar have a level to work on.
  SignInTest() {
    SetPref("NewYearSignInNumsSign", 0);
    SetPref("LevelSign", 13);
    DrawLevel(kOneCar, kGenerous, 13);
  }

  bool OpensAtStart(const std::string& date) {
    Restart(date);
    Wait(1);
    return Shows(kPanel);
  }

  // Days are numbered from 1, and day 0 has no node; callers must not ask for the day before the
  // first.
  static bool Marked(int day, std::string_view mark) { return NodeAt(fmt::format("Day{}/{}", day, mark)).Active(); }
};

// The day that counts is the calendar's: 23:50 and 00:10 are twenty minutes apart and give days 1
// and 2. Missed dates cost nothing, so January 7 is followed by January 10 as day 4, and even a
// month's gap leads on to the next skin.
TEST_F(SignInTest, SevenDaysGiveSevenSkinsHoweverManyAreMissedBetween) {
  const struct {
    const char* date;
    SkinType type;
    int id;
    const char* picture;
  } kDays[] = {{"2026-01-05T23:50:00", SkinType::Car, 10, "car11"},
               {"2026-01-06T00:10:00", SkinType::Person, 11, "person12"},
               {"2026-01-07T12:00:00", SkinType::Car, 11, "car12"},
               {"2026-01-10T12:00:00", SkinType::Particle, 10, "trail11"},
               {"2026-01-11T12:00:00", SkinType::Person, 10, "person11"},
               {"2026-02-11T12:00:00", SkinType::Car, 12, "car13"},
               {"2026-02-12T12:00:00", SkinType::Scene, 8, "theme9"}};
  for (int day = 1; const auto& [date, type, id, picture] : kDays) {
    SCOPED_TRACE(date);
    ASSERT_TRUE(OpensAtStart(date));
    EXPECT_TRUE(Marked(day, "CanGet") && !Marked(day, "Geted") && (day == 1 || Marked(day - 1, "Geted")));
    EXPECT_FALSE(DataMgr::Instance->IsUnlocked(type, id));
    // This press claims the day in the panel; the getBtn pressed further down is the one in the
    // pop, which takes the skin without wearing it.
    Press("getBtn");
    Wait(1);
    EXPECT_EQ(NodeAt("SignInGetPop/SkinPicture").Require<Image>().sprite,
              Assets::Load<Sprite>(std::string("pictures/") + picture));
    EXPECT_TRUE(UIMgr::Current().GetInsObj("StartPanel")) << "the level waits for the pop";

    // Odd days wear the skin at once and even days only take it. Either way it must be unlocked,
    // and it must be selected just when it was used.
    const bool use = day % 2 == 1;
    Press(use ? "useBtn" : "getBtn");
    EXPECT_TRUE(DataMgr::Instance->IsUnlocked(type, id));
    EXPECT_EQ(DataMgr::Instance->SelectedSkin(type) == id, use);
    // Moves on to the next day after the comparison. The loop has no other increment, so checks
    // that need the current day must stand above this line.
    EXPECT_EQ(Pref("NewYearSignInNumsSign"), day++);
    Wait(1);
    ExpectPlayable();
  }
  // Day 7 is odd, so its scene was put on, and the lot itself must now be built from that theme.
  EXPECT_TRUE(World::Instance().Scene().Find("NewYear2024LeftControlPole"));
  EXPECT_FALSE(OpensAtStart("2026-02-13T12:00:00"));
}

TEST_F(SignInTest, ADayPaysOnceAndThePanelHoldsALevelInPlay) {
  ASSERT_TRUE(OpensAtStart("2026-01-05T12:00:00"));
  Press("getBtn");
  // Six hours later on the same date the panel stays shut at the start, though SignInBtn still
  // opens it.
  ASSERT_FALSE(OpensAtStart("2026-01-05T18:00:00"));
  TapToStart();
  Wait(1);
  SwipeCar(kRightwards);
  Press("SignInBtn");
  Wait(0.5);
  EXPECT_EQ(Time::Scale(), 0);
  // The next day must not be offered before its date, and pressing the claimed button again gives
  // a notice and leaves the count at 1.
  EXPECT_FALSE(Marked(2, "CanGet"));
  Press("已领取");
  EXPECT_TRUE(HasText("今日奖励已经获取"));
  EXPECT_EQ(Pref("NewYearSignInNumsSign"), 1);
  Press("closeBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SignInTest, AWindowBroaderThanATabletStillHoldsTheWholePanel) {
  // The desktop window can be made square or wide, and the canvas then keeps its height: nothing is cut off.
  const struct {
    glm::ivec2 size;
    const char* date;
  } kWindows[] = {{{1280, 720}, "2026-01-05T12:00:00"}, {{900, 900}, "2026-01-06T12:00:00"}};
  for (const auto& [size, date] : kWindows) {
    SCOPED_TRACE(size.x);
    options.screenSize = size;
    ASSERT_TRUE(OpensAtStart(date));
    for (const View::Label& label : View::Texts()) {
      // Labels of the screens underneath are passed over; the rule is checked for the panel's own
      // texts.
      if (label.screen != kPanel) continue;
      EXPECT_TRUE(Rect(Vec2{0}, size).Contains(label.rect.min) && Rect(Vec2{0}, size).Contains(label.rect.max))
          << label.text;
    }
    EXPECT_TRUE(HasText("新春签到"));
    EXPECT_TRUE(CanPress("签到领取"));
    Press("closeBtn");
    WaitUntil([] { return !Shows(kPanel); });
  }
}

TEST_F(SignInTest, ClosingItUnclaimedStartsTheLevel) {
  ASSERT_TRUE(OpensAtStart("2026-01-05T12:00:00"));
  Press("closeBtn");
  Wait(1);
  ExpectPlayable();
  EXPECT_EQ(Pref("NewYearSignInNumsSign"), 0);
}

// All seven days are set as claimed, so every mark is showing and can be compared with the name
// beside it.
TEST_F(SignInTest, TheMarkOfAClaimedDayLeavesItsNameReadable) {
  SetPref("NewYearSignInNumsSign", 7);
  Play(13);
  Press("SignInBtn");
  WaitForScreen(kPanel);
  Wait(1);
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(Marked(day, "Geted"));
    const Rect mark = NodeAt(fmt::format("Day{}/Geted/Icon", day)).WorldRect();
    const Text& name = NodeAt(fmt::format("Day{}/SkinName", day)).Require<Text>();
    const Rect bounds = name.Bounds();
    // The text's bounds are relative to its own node while the mark's rectangle is in world space,
    // so both corners are converted before the two are intersected.
    const Vec3 low = name.GetNode().ToWorld({bounds.min, 0});
    const Vec3 high = name.GetNode().ToWorld({bounds.max, 0});
    ASSERT_FALSE(name.text.empty());
    EXPECT_TRUE(mark.Intersection({{low.x, low.y}, {high.x, high.y}}).Empty()) << name.text;
  }
}

}  // namespace
}  // namespace Quarvel
