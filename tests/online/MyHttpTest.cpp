/*
 * Covers MyHttp and the settings around it: the form of its three kinds of request, their
 * failures, the addresses of each edition, the login and the remote configuration. SendAllThree
 * sends one request of each kind and gathers the answers in a member, so a test must start the hub
 * first and clear the answers between rounds. Settings and stored preferences are put in place
 * before the hub starts.
 */
#include "OnlineTest.h"
#include "host/MyHttp.h"
#include "host/MyPlatformUtils.h"
#include "host/MyWx.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class MyHttpTest : public OnlineTest {
 protected:
  void SendAllThree(const std::string& url) {
    const auto record = [this](bool success, const std::string& text) { answers.emplace_back(success, text); };
    MyHttp::Instance->Get(url, owner, record);
    MyHttp::Instance->Post(url, R"({"a":"车 &"})", owner, record);
    MyHttp::Instance->PostAJ(url, LoginReq{"车", "id", "wx_brsv"}.ToJson(), owner, record);
    // All three are under way together and may finish in any order. The frames that PollUntil adds
    // would bring in a fourth answer, if there were one.
    PollUntil([this] { return answers.size() >= 3; });
  }

  Object owner;
  std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(MyHttpTest, TheThreeKindsOfRequestReachTheServerInTheirOwnForms) {
  StartHub();
  SendAllThree(server.Url("/echo"));
  // The server echoes method, content type and body. A GET has neither of the last two. Post
  // escapes its whole body as a form, so 车 becomes its three UTF-8 bytes %E8%BD%A6, while PostAJ
  // sends its JSON as it is.
  EXPECT_THAT(
      answers,
      UnorderedElementsAre(
          Pair(true, "GET||"),
          Pair(true, "POST|application/x-www-form-urlencoded|%7B%22a%22%3A%22%E8%BD%A6%20%26%22%7D"),
          Pair(true, R"(POST|application/json;charset=utf-8|{"code":"车","openid":"id","platform":"wx_brsv"})")));
}

TEST_F(MyHttpTest, AFailureGivesNoTextIsNotRetriedAndOnlyTheJsonPostKeepsQuiet) {
  StartHub();
  // The second address needs a port on which nobody listens any more, so one round fails by status
  // and the other by connection.
  for (const std::string& url : {server.Url("/status/503"), Server().Url("/echo")}) {
    answers.clear();
    SendAllThree(url);
    EXPECT_THAT(answers, ElementsAre(Pair(false, ""), Pair(false, ""), Pair(false, "")));
    // Two for three failures: Get and Post log theirs, PostAJ does not.
    EXPECT_EQ(log.TakeErrors("网络请求失败"), 2);
  }
  // One request of each kind from the round with status 503; a retry would raise the number.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(MyHttpTest, AddressesAreEmptyUntilSetAndFollowTheEdition) {
  const Endpoints unset = Endpoints::Of(QVPlatform::BrisvaleEd);
  // Joined into one string, so a single address that is not empty fails the comparison.
  EXPECT_EQ(unset.BaseServerUrl + unset.m_OnlineParamPath + unset.m_dyAdCheckUrl + SharePicItem::kBaseShareUrl(), "");

  // This address ends in a slash and the next does not, yet both must give paths with single
  // slashes.
  SetSetting("QUARVEL_SERVER_URL", "https://game.example/");
  SetSetting("QUARVEL_STORAGE_URL", "https://files.example");
  SetSetting("QUARVEL_TONDREL_VIDEO_AD", "unit-7");
  StartHub();
  EXPECT_EQ(MyHttp::Instance->endpoints.BaseServerUrl, "https://game.example/release");
  EXPECT_EQ(MyHttp::Instance->endpoints.m_FriendsPath, "appShareFriends");
  EXPECT_EQ(Endpoints::Of(QVPlatform::TondrelEd).m_RankAwardPath, "rankAward");
  EXPECT_EQ(Endpoints::Of(QVPlatform::MirkoshEd).m_OnlineParamPath, "https://files.example/WX/vrnq.json");
  EXPECT_THROW(Endpoints::Of(QVPlatform::IOS), std::invalid_argument);
  EXPECT_EQ(SharePicItem::DefaultItem().GetImgURL(), "https://files.example/WX_QUARVEL/share_imgs/1.jpg");

  auto& units = MyPlatformUtils::MyWx::Instance();
  units.InitAdId(QVPlatform::TondrelEd);
  EXPECT_EQ(units.sVideoAdId, "unit-7");
  // Only the video unit was set; a unit without a setting stays empty.
  EXPECT_EQ(units.sBannerAdId, "");
}

TEST_F(MyHttpTest, LoginTakesTheStoredIdentityOrElseNeedsATestCode) {
  SetSetting("QUARVEL_TEST_CODE", "testcode_7");
  SetPref("LocalOpenId", "open-1");
  StartHub();
  int logins = 0;
  // Adds only successful logins, so a callback that reports failure leaves the count alone.
  const auto login = [&] { MyHttp::Instance->GameLogin([&](bool success) { logins += success; }); };
  // An open id is stored but no nickname, and that is not yet an identity: the login falls back on
  // the test code and throws while the code is not acceptable.
  login();
  for (const char* code : {"", "testcode_", "TESTCODE_7"}) {
    DontDestroy::Instance->m_TestCode = code;
    EXPECT_THROW(login(), std::invalid_argument) << code;
  }
  EXPECT_EQ(log.TakeErrors("请填写正确的testCode"), 3);
  EXPECT_EQ(logins, 0);

  SetPref("NickName", "小车");
  // The code is still the refused TESTCODE_7, so the stored identity goes before it. The callback
  // has run by the time the call returns, as no frame follows.
  login();
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(DontDestroy::sOpenId(), "open-1");
  EXPECT_EQ(MyPlatformUtils::Statics().sNickName, "小车");
}

TEST_F(MyHttpTest, TheRemoteConfigurationKeepsItsDefaultsAndDrawsPicturesByWeight) {
  StartEmpty();
  OnlineConfig config = OnlineConfig::FromJson(R"({"shareConfig": [2], "gmIDs": ["", "gm"], "springSkinToggle": 0,
      "reviveVideoConfig": null, "sharePicConfig": [{"picLink": "a/low.jpg", "picPercent": 1},
      {"picLink": "never.jpg"}, {"picLink": "high.png", "picPercent": 3}]})");
  // A zero that was sent is kept and does not count as missing; the next member is absent and
  // takes its default.
  EXPECT_EQ(config.springSkinToggle, 0);
  EXPECT_EQ(config.chanllegeGameStartLevel, 15);
  // shareConfig holds one value, 2 at index 0. An index on either side of it gives 1, and so does
  // a list that was sent as null.
  EXPECT_THAT((std::array{config.GetValue(-1), config.GetValue(0), config.GetValue(1), config.GetReviveValue(0)}),
              ElementsAre(1, 2, 1, 1));
  EXPECT_THAT((std::array{config.IsGM("gm"), config.IsGM(""), config.IsGM("other")}), ElementsAre(true, false, false));

  std::map<std::string, double> draws;
  for (int draw = 0; draw < 4000; ++draw) ++draws[config.GetShareParam().GetQueryPicId()];
  // The weights are 1, 0 and 3, so "high" is due 4000 * 3 / 4 = 3000 times, with a standard
  // deviation of about 27. A picture without a weight must not turn up at all. The id is the
  // file's name without folder and extension.
  EXPECT_THAT(draws, ElementsAre(Pair("high", testing::DoubleNear(3000, 100)), Pair("low", testing::_)));
  // With no weight left to draw by, the default picture is used.
  config.sharePicConfig = {{"never.jpg"}};
  EXPECT_EQ(config.GetShareParam().picLink, "1.jpg");
}

}  // namespace
}  // namespace Quarvel
