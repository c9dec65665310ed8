/*
 * Checks the hub between game, save and host app: messages from the host, events to listeners,
 * reports, and the gates for ads, shares and game masters. FromHost plays a message of the host,
 * while hostCalls and reports hold what the game sent out. Hear puts an event's name into `heard`,
 * so a test can compare which events came and in which order. Restart shows what the save has
 * kept.
 */
#include "host/MyWx.h"
#include "save/MyWxPrefs.h"
#include "save/TempLocalData.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

class HubTest : public BareGameTest {
 protected:
  void SetUp() override { StartInMainScene(); }

  void Hear(Signal<>& signal, const std::string& name) {
    // The name is captured by value, since the listener outlives this call.
    signal.Connect(owner, [this, name] { heard.push_back(name); });
  }

  std::vector<std::string> heard;
};

TEST_F(HubTest, GrantingTheProfilePaysOncePerSave) {
  const std::string profile = R"({"nickName": "小明", "avatarUrl": ""})";
  Hear(Hub().CoinChangeEvent, "coins");
  Hear(Hub().OnAuthEvent, "auth");
  FromHost("OnUserInfo", R"({"nickName": "", "avatarUrl": ""})");
  FromHost("OnUserInfo", profile);
  FromHost("OnUserInfo", profile);
  // Three messages give three auth events, but the coins change once.
  EXPECT_THAT(heard, ElementsAre("auth", "coins", "auth", "auth"));
  EXPECT_TRUE(HasText("恭喜获得金币 +2000"));

  Restart();
  FromHost("OnUserInfo", profile);
  // Still 2000 after a restart and another grant, so the save remembers that it was paid.
  EXPECT_EQ(Pref("CoinSign"), 2000);
}

TEST_F(HubTest, AMalformedMessageIsLoggedAndChangesNothing) {
  Hear(Hub().OnAuthEvent, "auth");
  Hub().SubcribeTouchEvent.Connect(owner, [this](int x, int y) { heard.push_back(fmt::format("{},{}", x, y)); });
  // Empty text, a missing field, a wrong type, an object without fields, an array and a fraction
  // where an integer belongs.
  const std::pair<const char*, const char*> kMessages[] = {{"OnUserInfo", ""},
                                                           {"OnUserInfo", R"({"nickName": "a"})"},
                                                           {"OnUserInfo", R"({"nickName": 1})"},
                                                           {"OnWXTouchEnd", "{}"},
                                                           {"OnWXTouchEnd", "[1, 2]"},
                                                           {"OnWXTouchEnd", R"({"x": 1, "y": 0.5})"}};
  for (const auto& [name, text] : kMessages) {
    FromHost(name, text);
    // An empty filter takes errors of any wording, so each message must log exactly one.
    EXPECT_EQ(log.TakeErrors(""), 1) << name << text;
  }
  // A sound message still gets through after the bad ones, and is the first thing any listener
  // hears.
  FromHost("OnWXTouchEnd", R"({"x": 3, "y": 4})");
  EXPECT_THAT(heard, ElementsAre("3,4"));
  EXPECT_EQ(Data().GetCoin(), 0);
  EXPECT_FALSE(TempLocalData::HasAuthUserInfo.Get());
}

TEST_F(HubTest, TheSaveAndTheHostReachTheirListeners) {
  Hear(Hub().ChallengeRedpointEvent, "challenge");
  Hear(Hub().FuliRedPointEvent, "welfare");
  Hear(Hub().SubcribeAgreeEvent, "agree");
  Hear(Hub().SubcribeDonotAgreeEvent, "refuse");
  // The first two events come from changes to the save, the other two from host messages.
  Data().SetLevel(1);
  MyWxPrefs::HasDailyShared.Set(false);
  FromHost("OnDisAgreeSubcribe");
  FromHost("OnAgreeSubcribe");
  EXPECT_THAT(heard, ElementsAre("challenge", "welfare", "refuse", "agree"));
}

TEST_F(HubTest, InterstitialsCoverNothingAndThePolicyPagesCanBeClosed) {
  for (const auto& [level, call] : {std::pair{2, "WatchTable"}, {3, "WatchReturnTable"}}) {
    Data().SetLevel(level);
    Hub().ToSeeTable();
    // The level decides which call the host gets: 2 gives WatchTable, 3 gives WatchReturnTable.
    EXPECT_EQ(hostCalls.back().name, call);
    EXPECT_FALSE(Runtime::Instance().Cover());
  }
  for (const auto& [open, title] :
       {std::pair{&DontDestroy::SeeYinSi, "隐私政策"}, {&DontDestroy::SeeUser, "用户协议"}}) {
    (Hub().*open)();
    EXPECT_TRUE(HasText(title));
    // Each page has to be closed before the next opens, which also shows that its cover goes away
    // with it.
    Press("Btn_ClosePage");
    EXPECT_FALSE(Runtime::Instance().Cover());
  }
}

TEST_F(HubTest, EventsCarryTheirFieldsInOrderAndSomeAreForNewUsersOnly) {
  ZRReport::PassLevel(7, kMainMode);
  ZRReport::UpgradeBuilding(4, 2, Data().GetBuildPlaceName());
  // Sends no report: the list below has one video event, from the Revive call.
  ZRReport::ReportVideo({MyAdType2::IgnoreType, 3, kMainMode});
  ZRReport::ReportVideo({MyAdType2::Revive, 3, kChallengeMode});
  // Compared as whole strings, so the order of the fields counts too. The first two reports come
  // from the start of the game, before this test sends any.
  EXPECT_THAT(reports, ElementsAre("newuser_start_loading", "newuser_finish_loading",
                                   R"(pass_level{"level_id":7,"gameplay_id":1})",
                                   R"(upgrade_building{"build_id":4,"build_level":2,"build_city":"上海"})",
                                   R"(v_watch_video{"gameplay_id":2,"level_id":3,"v_type":"看视频复活"})"));
  reports.clear();
  // A save that already has a version belongs to a returning player, so the restart must not send
  // the two newuser events again.
  SetPref("LocalDataVersion", 1);
  Restart();
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(HubTest, TheGatesFollowTheRemoteConfiguration) {
  OnlineConfig& config = Hub().onlineConfig;
  config.reviveVideoConfig = {2, 1, 0};
  MyWxPrefs::WatchAdSuccessCount.Set(30);
  // The first answer is taken at a count of 30, the other four at 31, where the route changes from
  // call to call.
  std::vector routes{Hub().VideoOrShareWhenReceive()};
  MyWxPrefs::WatchAdSuccessCount.Add(1);
  for (int i = 0; i < 4; ++i) routes.push_back(Hub().VideoOrShareWhenReceive());
  EXPECT_THAT(routes, ElementsAre(1, 2, 1, 2, 1));

  EXPECT_FALSE(Hub().IsIconAdCanShow());
  // One millisecond short of seven days, so the icon is still refused; the short wait carries the
  // time over the line.
  TempLocalData::UserRegistTime.Set(MyTimeUtils::Now() - 7 * MyTimeUtils::kDayMs + 1);
  EXPECT_FALSE(Hub().IsIconAdCanShow());
  Wait(0.1);
  EXPECT_TRUE(Hub().IsIconAdCanShow());

  config.gmIDs = {"", "boss"};
  EXPECT_FALSE(Hub().IsGM());
  DontDestroy::sOpenId() = "boss";
  EXPECT_TRUE(Hub().IsGM());
}

TEST_F(HubTest, AShareCountsOnlyAfterFiveSecondsAway) {
  MyPlatformUtils::MyWx& wx = MyPlatformUtils::MyWx::Instance();
  wx.sCurShareTag = "daily";
  wx.shareCallback = [this] { heard.emplace_back("shared"); };
  // One millisecond short of five seconds, so the share is refused. The refusal doesn't end it:
  // after one frame the same share is old enough.
  wx.shareTime = MyTimeUtils::FromMs(MyTimeUtils::Now() - 4999);
  wx.CheckShareTime();
  Drive().Frames(1);
  EXPECT_TRUE(HasText("分享无效"));
  EXPECT_EQ(Data().GetDailyTaskValue(4), 0);

  wx.CheckShareTime();
  // The callback runs for the first of these two checks and not again for the second.
  wx.CheckShareTime();
  EXPECT_THAT(heard, ElementsAre("shared"));
  EXPECT_EQ(Data().GetDailyTaskValue(4), 2);
}

TEST(QVPlatformTest, OnlyTheThreeEditionsHaveKeysAndNames) {
  EXPECT_EQ(QVPlatformExt::GetPlatformKey(QVPlatform::MirkoshEd), "wx_mk");
  // IOS is a value of the enum but not one of the editions, so asking for its name throws instead
  // of returning a default.
  EXPECT_THROW(QVPlatformExt::GetPlatformName(QVPlatform::IOS), std::invalid_argument);
}

}  // namespace
}  // namespace Quarvel
