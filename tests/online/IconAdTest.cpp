/*
 * Runs the icon's node against a list served on the loopback address, with pictures put straight
 * into MyIconAd's static cache. The constructor sets the address and the placement before it
 * starts the hub. ShowIcon then opens and activates an icon, AwaitAnswer waits for the shared
 * fetching flag to drop, and Picture names what is on view.
 */
#include "OnlineTest.h"
#include "host/MyIconAd.h"

namespace Quarvel {
namespace {

constexpr const char* kListPath = "/appadvert/list";
// Shown in turn as a, b and c: the first entry has both images and its small one is used, while
// the second is shown by its big one.
constexpr const char* kList = R"({"data": [{"small_image": "a", "big_image": "c", "ad_des": null},
                                           {"small_image": "", "big_image": "b"}, {"small_image": "c"}]})";

class IconAdTest : public OnlineTest {
 protected:
  IconAdTest() {
    SetSetting("QUARVEL_ICON_AD_URL", server.Url());
    // The ampersand has to arrive as %26, or the query would split into two parameters.
    SetSetting("QUARVEL_ICON_AD_PLACEMENT", "12&3");
    StartHub();
  }

  Node& ShowIcon() {
    Node& icon = Drive().Open("ui/parts/IconAd");
    icon.SetActive(true);
    Drive().Frames(1);
    return icon;
  }

  void AwaitAnswer() {
    PollUntil([] { return !MyIconAd::Statics().fetching; });
  }

  /// No picture is ever downloaded, so the test supplies them.
  static void CachePictures() {
    for (const auto& [link, icon] : {std::pair{"a", "video"}, {"b", "share"}, {"c", "close"}}) {
      MyIconAd::Statics()._sAdTextureCache[link] = Assets::Load<Sprite>(std::string("ui/icons/") + icon);
    }
  }

  static std::string Picture() {
    const Image& image = NodeAt("IconAd/m_image").Require<Image>();
    // An image with zero alpha counts as no picture, whatever its sprite.
    return image.color.a > 0 ? std::filesystem::path(image.sprite->address).stem() : "";
  }
};

TEST_F(IconAdTest, GoesRoundTheListOnRealTimeAndTheNextIconGoesOnFromThere) {
  server.Serve(kListPath, kList);
  CachePictures();
  ShowIcon().Destroy();
  ShowIcon();
  AwaitAnswer();

  Time::SetScale(0);
  // Game time stands still, yet the pictures move on. The looks fall at 20, 60, 100 and 140,
  // halfway between changes 40 apart. The last wait ends at 180 with "share" on view, and the next
  // icon opens with that one.
  Wait(20);
  for (const char* picture : {"video", "share", "close", "video"}) {
    EXPECT_EQ(Picture(), picture);
    Wait(40);
  }
  Press("Btn_Close");
  EXPECT_FALSE(Shows("IconAd"));

  ShowIcon();
  EXPECT_EQ(Picture(), "share");
  // Three icons were shown, but the list was asked for once.
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/appadvert/list?posid=12%263"));
}

TEST_F(IconAdTest, StaysUnseenWithoutAUsableList) {
  CachePictures();
  const auto expectUnseen = [this] {
    Node& icon = ShowIcon();
    AwaitAnswer();
    // Longer than the 40 between two pictures, so an icon that appeared only at the first change
    // would be caught too.
    Wait(41);
    EXPECT_FALSE(Shows("IconAd"));
    EXPECT_FALSE(CanPress("Btn_Close"));
    icon.Destroy();
  };
  expectUnseen();
  EXPECT_EQ(log.TakeErrors("404"), 1);

  // The number is how many errors the body logs. One entry of the wrong kind spoils the whole
  // list, even beside a good one; a list that is empty or absent is no error.
  const std::pair<const char*, int> cases[] = {
      {"<html>", 1}, {"[]", 1}, {R"({"data": [{"small_image": "a"}, 5]})", 1}, {R"({"data": []})", 0}, {"{}", 0}};
  for (const auto& [body, errors] : cases) {
    SCOPED_TRACE(body);
    server.Serve(kListPath, body);
    expectUnseen();
    EXPECT_EQ(log.TakeErrors("===>解析iconAd广告参数失败!"), errors);
  }
}

TEST_F(IconAdTest, AsksNothingWhileSwitchedOffOrWithoutAnAddress) {
  // Opened without the SetActive that ShowIcon adds.
  Drive().Open("ui/parts/IconAd");
  Wait(1);
  EXPECT_FALSE(MyIconAd::Statics().fetching);
  SetSetting("QUARVEL_ICON_AD_URL", "");
  ShowIcon();
  EXPECT_FALSE(MyIconAd::Statics().fetching);
  Wait(1);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quarvel
